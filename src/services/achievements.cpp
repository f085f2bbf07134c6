/*
 * Maps an achievement's value to its internal name, with a bounds check.
 */
#include "services/achievements.h"

namespace {

// The position is the enum value, so the order must match Achievements: "lingvist" stands at 14,
// as ach_lingvist.
constexpr const char* kNames[kAchievementsCount] = {
    "humanoid",    "pilot",      "navigator", "commander",  "ace",       "egghead", "rambler",  "lord",
    "admiral",     "round5",     "10nohints", "kosmoguard", "major",     "sergant", "lingvist", "znatok",
    "mega_znatok", "funny_week", "traveler",  "researcher", "super_ace", "round1",  "5nohints", "volunteer",
};

}  // namespace

const char* achievement_internal_name(std::size_t value) { return value < kAchievementsCount ? kNames[value] : ""; }
