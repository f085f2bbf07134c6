/*
 * Each call appends its class and method name to one shared list before answering, so the list
 * keeps the order of calls across all three return types, repeats included.
 */
#include "host/recording_host_activity.h"

namespace host {

void RecordingHostActivity::callStaticVoidMethod(const std::string& class_name, const std::string& method) {
  calls_.push_back(class_name + "." + method);
}

bool RecordingHostActivity::callStaticBooleanMethod(const std::string& class_name, const std::string& method) {
  calls_.push_back(class_name + "." + method);
  return boolean_answer;
}

int RecordingHostActivity::callStaticIntMethod(const std::string& class_name, const std::string& method) {
  calls_.push_back(class_name + "." + method);
  return int_answer;
}

}  // namespace host
