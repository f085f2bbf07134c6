#pragma once

#include <string>
#include <vector>

#include "wordbase/word_list.h"

namespace wordbase {

// Two lines for the tool's report: the words per difficulty (with shares) and
// how many words have each number of associations.
std::string summarize(const std::vector<WordEntry>& entries);

}  // namespace wordbase
