#include "wordbase/summary.h"

#include <map>

namespace wordbase {

std::string summarize(const std::vector<WordEntry>& entries) {
  std::map<int, size_t> perDifficulty;
  std::map<size_t, size_t> perAssociationCount;
  for (const auto& entry : entries) {
    ++perDifficulty[entry.difficulty];
    ++perAssociationCount[entry.associations.size()];
  }
  const size_t total = entries.size();
  std::string text = std::to_string(total) + " words; difficulty";
  for (auto [difficulty, count] : perDifficulty) {
    text += " " + std::to_string(difficulty) + ": " + std::to_string(count) + " (" +
            std::to_string(count * 100 / total) + "%)";
  }
  text += "\nassociations per word:";
  for (auto [associations, count] : perAssociationCount) {
    text += " " + std::to_string(associations) + " x" + std::to_string(count);
  }
  return text + "\n";
}

}  // namespace wordbase
