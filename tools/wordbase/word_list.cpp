#include "wordbase/word_list.h"

#include <algorithm>

namespace wordbase {

size_t CheckedList::errorCount() const {
  return std::count_if(issues.begin(), issues.end(), [](const Issue& i) { return !i.warning; });
}

bool CheckedList::ok() const { return errorCount() == 0; }

std::string CheckedList::describe(const Issue& issue) const {
  std::string text = fileName;
  if (issue.line > 0) text += ":" + std::to_string(issue.line);
  text += ": ";
  if (issue.warning) text += "warning: ";
  return text + issue.message;
}

}  // namespace wordbase
