#pragma once
// A host activity for tests: remembers every call as "class.method" and
// answers with the values the test sets.
#include <string>
#include <vector>

#include "host/host_activity.h"

namespace host {

class RecordingHostActivity : public HostActivity {
 public:
  void callStaticVoidMethod(const std::string& class_name, const std::string& method) override;
  bool callStaticBooleanMethod(const std::string& class_name, const std::string& method) override;
  int callStaticIntMethod(const std::string& class_name, const std::string& method) override;

  const std::vector<std::string>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  bool boolean_answer = false;
  int int_answer = 0;

 private:
  std::vector<std::string> calls_;
};

}  // namespace host
