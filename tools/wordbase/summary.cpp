/*
 * Builds the plain-text report on a checked list, one helper per section, and summarize joins
 * them. The counts are gathered in ordered maps, so difficulties and association counts print in
 * ascending order, while topics keep the order of the list they come in.
 */
#include "wordbase/summary.h"

#include <map>

namespace wordbase {

namespace {

std::string difficulties(const std::vector<WordEntry>& entries) {
  std::map<int, size_t> perDifficulty;
  for (const auto& entry : entries) ++perDifficulty[entry.difficulty];
  std::string text = std::to_string(entries.size()) + " words; difficulty";
  // The division is reached only when there are entries, since an empty list leaves the map empty.
  // Shares round down: three difficulties with one word each show 33% apiece, 99% in all.
  for (auto [difficulty, count] : perDifficulty) {
    text += " " + std::to_string(difficulty) + ": " + std::to_string(count) + " (" +
            std::to_string(count * 100 / entries.size()) + "%)";
  }
  return text + "\n";
}

std::string topics(const std::vector<Topic>& topics) {
  std::string text = "words per topic:\n";
  for (const auto& topic : topics) {
    text += "  " + std::to_string(topic.words) + "  " +
            (topic.name.empty() ? "(no heading)" : topic.name) + "\n";
  }
  return text;
}

std::string associationCounts(const std::vector<WordEntry>& entries) {
  std::map<size_t, size_t> perAssociationCount;
  for (const auto& entry : entries) ++perAssociationCount[entry.associations.size()];
  std::string text = "associations per word:";
  for (auto [associations, count] : perAssociationCount) {
    // Reads as "3 x12": twelve words with three associations each.
    text += " " + std::to_string(associations) + " x" + std::to_string(count);
  }
  return text + "\n";
}

}  // namespace

std::string summarize(const CheckedList& list) {
  std::string text;
  // An empty list gets just the closing line on warnings.
  if (!list.entries.empty()) {
    text = difficulties(list.entries) + topics(list.topics) + associationCounts(list.entries);
  }
  return text + std::to_string(list.warningCount()) + " warning(s), " +
         std::to_string(list.strictCount()) + " of them [strict] (refused by a strict build); " +
         std::to_string(list.acceptedPairs) + " pair warning(s) settled by '# accepted:' lines\n";
}

}  // namespace wordbase
