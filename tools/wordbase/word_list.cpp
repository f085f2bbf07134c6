/*
 * Derives the verdict on a checked list from its issues, counting them afresh on each call, and
 * formats single issues for printing.
 */
#include "wordbase/word_list.h"

#include <algorithm>

namespace wordbase {

size_t CheckedList::errorCount() const {
  return std::count_if(issues.begin(), issues.end(), [](const Issue& i) { return !i.warning; });
}

// Every issue is either a refusal or a warning, strict ones included.
size_t CheckedList::warningCount() const { return issues.size() - errorCount(); }

size_t CheckedList::strictCount() const {
  // The strict flag counts only on a warning; a refusal already fails ok() in both modes.
  return std::count_if(issues.begin(), issues.end(),
                       [](const Issue& i) { return i.warning && i.strict; });
}

bool CheckedList::ok(bool strict) const {
  return errorCount() == 0 && (!strict || strictCount() == 0);
}

std::string CheckedList::describe(const Issue& issue) const {
  std::string text = fileName;
  if (issue.line > 0) text += ":" + std::to_string(issue.line);
  text += ": ";
  if (issue.warning) text += issue.strict ? "warning [strict]: " : "warning: ";
  return text + issue.message;
}

}  // namespace wordbase
