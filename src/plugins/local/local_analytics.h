#pragma once
// The analytics sink: every event is appended as one JSON line to the
// configured file in the writable folder:
//   {"name":"skip_word","parameters":{"lang":"en"},"time":1766480000000,"consent":false}
// "time" is milliseconds since the epoch; "consent" the flag set before
// init(). A file name with a folder in it is refused (logged) for the
// default, so the sink never writes outside the writable folder.
#include <string>

#include "plugins/plugin_kit.h"

namespace plugins {

class LocalAnalytics : public AnalyticsPlugin {
 public:
  static constexpr const char* kDefaultFile = "analytics.jsonl";

  void configure(const std::string& events_file);
  // Full path of the file events go to.
  std::string eventsPath() const;
  bool consent() const { return consent_; }

  void setConsent(bool personal_data_allowed) override { consent_ = personal_data_allowed; }
  void init() override {}
  void logEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  std::string file_ = kDefaultFile;
  bool consent_ = false;
};

}  // namespace plugins
