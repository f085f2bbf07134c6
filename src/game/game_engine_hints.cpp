// The associations of the current word: which four, in which order, which shown.
#include <algorithm>
#include <set>
#include <utility>

#include "game/engine_store.h"
#include "game/game_engine.h"

namespace {

// Packs the choice, order and visibility of four associations into one integer, hints_status,
// which is saved after each change. Each slot owns one byte: the low four bits hold an index into
// the word's associations, and the bit of value 16 marks it shown. Booking and presents read the
// same integer through the count of closed slots.
constexpr unsigned kSlots = 4;
constexpr unsigned kShown = 16;
// Four bits hold the index: later associations cannot be told apart.
constexpr size_t kIndexable = 16;

}  // namespace

void GameEngine::generateHintsStatus(const std::vector<std::u32string>& associations) {
  unsigned n = static_cast<unsigned>(std::min(associations.size(), kIndexable));
  hints_status = 0;
  // With fewer than four associations the status stays 0 and is saved so.
  if (n > 3) {
    random_.seed_from_clock();
    std::set<unsigned> chosen;
    for (int attempt = 0; attempt < 5 && chosen.size() < kSlots; ++attempt) chosen.insert(random_.below(n));
    // Random draws may repeat, leaving the set short; the lowest unchosen indexes fill it up,
    // which always succeeds because n is at least 4.
    for (unsigned i = 0; chosen.size() < kSlots && i < n; ++i) chosen.insert(i);
    std::vector<unsigned> order(chosen.begin(), chosen.end());
    // The set is sorted, so without these swaps the associations would appear in ascending index
    // order.
    for (int swap = 0; swap < 5; ++swap) {
      unsigned a = random_.below(kSlots);
      unsigned b = random_.below(kSlots);
      std::swap(order[a], order[b]);
    }
    // The order 2, 0, 3, 1 gives 0x01030002, and showing slot 0 makes it 0x01030012.
    for (unsigned slot = 0; slot < kSlots; ++slot) hints_status |= order[slot] << (8 * slot);
    hints_status |= kShown;
  }
  save("updateWordsHintState", &DB::updateWordsHintState, static_cast<int>(hints_status));
}

std::u32string GameEngine::get_hint_value(unsigned slot) {
  // Zero means nothing has been chosen yet; a completed choice is never zero, as slot 0 carries
  // the shown bit.
  if (hints_status == 0) generateHintsStatus(cur_word.getTips());
  if (slot >= kSlots) return {};
  const auto& tips = cur_word.getTips();
  unsigned index = hint_index(hints_status, slot);
  return index < tips.size() ? tips[index] : std::u32string();
}

void GameEngine::openHint(int slot) {
  // Also keeps the shift below inside the integer's width.
  if (slot < 0 || slot >= static_cast<int>(kSlots)) return;
  hints_status |= kShown << (8 * slot);
  save("updateWordsHintState", &DB::updateWordsHintState, static_cast<int>(hints_status));
}

std::u32string GameEngine::getOpennedAssociations() {
  std::u32string joined;
  for (unsigned slot = 0; slot < kSlots; ++slot) {
    if (!is_hint_shown(hints_status, slot)) continue;
    if (!joined.empty()) joined += U", ";
    joined += get_hint_value(slot);
  }
  return joined;
}

unsigned GameEngine::closed_further_associations() const {
  unsigned closed = 0;
  // Slot 0 is shown from the start and is not counted, so the result lies in 0..3.
  for (unsigned slot = 1; slot < kSlots; ++slot)
    if (!is_hint_shown(hints_status, slot)) ++closed;
  return closed;
}

bool GameEngine::further_associations_shown() const { return closed_further_associations() == 0; }
