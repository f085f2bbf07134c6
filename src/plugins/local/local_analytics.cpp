/*
 * Appends analytics events to a local file, one JSON object per line. configure() settles the file
 * name, eventsPath() joins it to the writable folder, and logEvent() builds the line and writes
 * it. The consent flag is recorded with the event and does not hold it back.
 */
#include "plugins/local/local_analytics.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <fstream>

#include "base/registry.h"
#include "platform/resources/file_utils.h"

namespace plugins {

namespace {

std::string event_line(const std::string& name, const EventParameters& parameters, bool consent) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  writer.Key("name");
  // Passing the size keeps the whole string, even one with a zero byte inside.
  writer.String(name.c_str(), rapidjson::SizeType(name.size()));
  writer.Key("parameters");
  writer.StartObject();
  for (const auto& [key, value] : parameters) {
    writer.Key(key.c_str(), rapidjson::SizeType(key.size()));
    writer.String(value.c_str(), rapidjson::SizeType(value.size()));
  }
  writer.EndObject();
  writer.Key("time");
  auto now = std::chrono::system_clock::now().time_since_epoch();
  writer.Int64(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  writer.Key("consent");
  writer.Bool(consent);
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

void LocalAnalytics::configure(const std::string& events_file) {
  // The name is joined straight onto the folder path, so "logs/a.jsonl" would point into a
  // subfolder. A refused name falls back to the default, not to the name set earlier.
  if (events_file.empty() || events_file.find('/') != std::string::npos || events_file == "." || events_file == "..") {
    game_log("analytics: events file \"" + events_file + "\" refused, using " + kDefaultFile);
    file_ = kDefaultFile;
    return;
  }
  file_ = events_file;
}

std::string LocalAnalytics::eventsPath() const { return platform::FileUtils::instance().writablePath() + file_; }

void LocalAnalytics::logEvent(const std::string& name, const EventParameters& parameters) {
  std::ofstream out(eventsPath(), std::ios::app | std::ios::binary);
  out << event_line(name, parameters, consent_) << '\n';
  // A failed open leaves the stream in a failed state too, so this check also reports a file that
  // could not be opened.
  if (!out) game_log("analytics: cannot append to " + eventsPath());
}

}  // namespace plugins
