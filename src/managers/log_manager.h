#pragma once
// The analytics event log: named usage events with text parameters, sent to
// the plug-in kit's analytics plug-in, each name echoed to the debug log as
// "LogEvent <name>".
//
// Every event carries exactly one "lang" parameter, the current locale name
// ("ru" or "en"): the manager sets it on the copy it sends, so callers need
// not (and a "lang" they pass is replaced). Numbers are written with "%i".
//
//   get_log_manager()->LogEvent("extra_time", {{"time", LogManager::number(300)}});
#include <string>

#include "platform/base/ref.h"
#include "plugins/plugin_kit.h"

class LogManager : public platform::Ref {
 public:
  using Parameters = plugins::EventParameters;

  ~LogManager() override = default;

  // Passes the stored personal-ads consent to the plug-in, then initialises
  // it. Runs once: a later change of the consent waits for the next start.
  virtual void base_init();
  virtual void LogEvent(const char* name, const Parameters& parameters);
  virtual void LogEvent(const char* name);
  // The connection to the plug-in stays as it is in the background.
  virtual void enter_pause() {}
  virtual void restore_from_pause() {}

  // A number as the events write it ("%i").
  static std::string number(int value);

 protected:
  LogManager() = default;
};
