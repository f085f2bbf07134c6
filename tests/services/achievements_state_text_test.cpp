/*
 * Checks both directions of the stored unlock text: reading numbers into a vector of flags, and
 * writing the set flags back as numbers that each end in a colon.
 */
#include "services/achievements_state_text.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The size of the vector is the limit for a number: with 24 flags "23" is kept and "24:" is
// dropped.
std::set<size_t> read(const std::string& text) {
  std::vector<bool> flags(24, false);
  read_achievements_state(text, flags);
  std::set<size_t> values;
  for (size_t value = 0; value < flags.size(); ++value) {
    if (flags[value]) values.insert(value);
  }
  return values;
}

TEST(AchievementsStateText, ReadsNumbersBelowTheCountAndSkipsJunkToItsColon) {
  const struct {
    const char* text;
    std::set<size_t> values;
  } cases[] = {
      {"0:13:19:", {0, 13, 19}},
      {"0:13:abc:19:", {0, 13, 19}},
      {"30:", {}},
      {"", {}},
      {"23", {23}},
      {"24:", {}},
      {"-1:5:", {5}},
      {"1::2:", {1, 2}},
      {"7x:8:", {7, 8}},
      {"99999999999999999999:3:", {3}},
      {" 4:", {4}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text), c.values) << '"' << c.text << '"';
  }
}

TEST(AchievementsStateText, WritesEveryUnlockedValueWithAColonInOrder) {
  std::vector<bool> flags(24, false);
  EXPECT_EQ(format_achievements_state(flags), "");
  // Set out of order on purpose: the text follows the index, not the order of the unlocks.
  flags[19] = flags[0] = flags[13] = true;
  EXPECT_EQ(format_achievements_state(flags), "0:13:19:");
  EXPECT_EQ(read(format_achievements_state(flags)), (std::set<size_t>{0, 13, 19}));
}

}  // namespace
