#pragma once
// A URL opener for tests: remembers each URL.
// It opens nothing.

#include <string>
#include <vector>

#include "platform/runtime/device.h"

namespace platform {

// Opens nothing; remembers every link asked for, for tests.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override {
    urls.push_back(url);
    return answer;
  }

  std::vector<std::string> urls;
  bool answer = true;  // what open() reports
};

}  // namespace platform
