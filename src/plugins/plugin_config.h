#pragma once
// The plug-in kit's configuration, read from its JSON text.
//
// Everything lives below the root member "android":
//   GameServices.leaderboards  [{"name", "id"}]   the game's name -> service id
//   GameServices.achievements  [{"name", "id"}]   internal name -> service id
//   Ads.placements             [{"name", "type", "unit", "currency", "amount"}]
//   Analytics.events_file      the analytics sink's file in the writable folder
// Missing members, entries without a text "name" or "id", and a text that
// is not JSON at all are skipped: what remains is used.
#include <string>
#include <vector>

namespace plugins {

struct NamedId {
  std::string name;
  std::string id;
};

struct Placement {
  std::string name;
  std::string type;
  std::string unit;
  std::string currency = "coins";
  double amount = 1;
};

struct PluginConfig {
  std::vector<NamedId> leaderboards;
  std::vector<NamedId> achievements;  // in the configuration's order
  std::vector<Placement> placements;
  std::string events_file = "analytics.jsonl";

  // The entry named `name`, or nullptr.
  const NamedId* leaderboard(const std::string& name) const;
  const NamedId* achievement(const std::string& name) const;
  const Placement* placement(const std::string& name) const;
};

// `valid` is false (and the result empty) when the text is not JSON or nests
// too deeply (see text/json_text.h); `refusal` then says why.
PluginConfig parse_plugin_config(const std::string& text, bool* valid = nullptr, std::string* refusal = nullptr);

}  // namespace plugins
