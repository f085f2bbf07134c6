#pragma once

#include <string>

#include "wordbase/word_list.h"

namespace wordbase {

// The tool's report on a checked list: the words per difficulty (with shares),
// per topic heading, how many words have each number of associations, and
// how many warnings there are, strict ones and settled pairs included.
std::string summarize(const CheckedList& list);

}  // namespace wordbase
