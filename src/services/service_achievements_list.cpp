/*
 * Reads a service's JSON list of achievements; text that is not a JSON list is refused with a
 * reason, while a single bad entry is only skipped.
 */
#include "services/service_achievements_list.h"

#include "text/json_text.h"

std::optional<std::vector<service_achievement>> parse_service_achievements(const std::string& json,
                                                                           std::string& refusal) {
  rapidjson::Document document;
  if (std::optional<std::string> refused = parse_json(json, document)) {
    refusal = *refused;
    return std::nullopt;
  }
  if (!document.IsArray()) {
    refusal = "not a list";
    return std::nullopt;
  }
  std::vector<service_achievement> entries;
  for (const rapidjson::Value& entry : document.GetArray()) {
    if (!entry.IsObject() || !entry.HasMember("id") || !entry["id"].IsString()) continue;
    // Only a numeric state of 0 means unlocked; a missing state, another number or a text such as
    // "0" leaves the entry locked.
    bool unlocked = entry.HasMember("state") && entry["state"].IsNumber() && entry["state"].GetDouble() == 0;
    entries.push_back({entry["id"].GetString(), unlocked});
  }
  return entries;
}
