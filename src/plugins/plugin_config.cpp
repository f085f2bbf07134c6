/*
 * Reads the kit's JSON text into a PluginConfig, keeping whatever is usable. parse_plugin_config
 * parses into a local document, steps down to each section with member, and has the list readers
 * copy entries out, so the result holds no pointers into the document. An absent or wrongly typed
 * part leaves its field at the default. The lookups by name search the filled lists afterwards.
 */
#include "plugins/plugin_config.h"

#include <rapidjson/document.h>

#include "text/json_text.h"

namespace plugins {

namespace {

using Value = rapidjson::Value;

// FindMember needs an object, so any other kind of value, such as a root that is an array, counts
// as having no such member. The pointer is good only while the document lives.
const Value* member(const Value& object, const char* name) {
  if (!object.IsObject()) return nullptr;
  auto it = object.FindMember(name);
  return it == object.MemberEnd() ? nullptr : &it->value;
}

std::string text_member(const Value& object, const char* name) {
  const Value* value = member(object, name);
  // The stored length is used, so a text with a null character inside is copied whole.
  return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

// Every element of `section`.`list` that is an object.
template <class Visit>
void for_each_entry(const Value* section, const char* list, Visit visit) {
  const Value* entries = section ? member(*section, list) : nullptr;
  if (!entries || !entries->IsArray()) return;
  for (const Value& entry : entries->GetArray()) {
    if (entry.IsObject()) visit(entry);
  }
}

void read_named_ids(const Value* section, const char* list, std::vector<NamedId>& out) {
  for_each_entry(section, list, [&](const Value& entry) {
    NamedId item{text_member(entry, "name"), text_member(entry, "id")};
    if (!item.name.empty() && !item.id.empty()) out.push_back(std::move(item));
  });
}

void read_placements(const Value* section, std::vector<Placement>& out) {
  for_each_entry(section, "placements", [&](const Value& entry) {
    Placement placement;
    placement.name = text_member(entry, "name");
    // Only the name is required: {"name": "a"} is kept with an empty type and unit, and pays 1
    // "coins".
    if (placement.name.empty()) return;
    placement.type = text_member(entry, "type");
    placement.unit = text_member(entry, "unit");
    if (std::string currency = text_member(entry, "currency"); !currency.empty()) placement.currency = currency;
    if (const Value* amount = member(entry, "amount"); amount && amount->IsNumber()) {
      placement.amount = amount->GetDouble();
    }
    out.push_back(std::move(placement));
  });
}

template <class T>
const T* find_named(const std::vector<T>& items, const std::string& name) {
  // The first match wins when a name comes twice. The result points into the vector, so changing
  // the vector can invalidate it.
  for (const T& item : items) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

}  // namespace

const NamedId* PluginConfig::leaderboard(const std::string& name) const { return find_named(leaderboards, name); }
const NamedId* PluginConfig::achievement(const std::string& name) const { return find_named(achievements, name); }
const Placement* PluginConfig::placement(const std::string& name) const { return find_named(placements, name); }

PluginConfig parse_plugin_config(const std::string& text, bool* valid, std::string* refusal) {
  PluginConfig config;
  rapidjson::Document document;
  std::optional<std::string> refused = parse_json(text, document);
  if (valid) *valid = !refused;
  if (refusal) *refusal = refused.value_or("");
  // Only a refused text is reported as invalid: {} is valid and gives the defaults.
  if (refused) return config;
  const Value* android = member(document, "android");
  if (!android) return config;
  const Value* services = member(*android, "GameServices");
  read_named_ids(services, "leaderboards", config.leaderboards);
  read_named_ids(services, "achievements", config.achievements);
  read_placements(member(*android, "Ads"), config.placements);
  if (const Value* analytics = member(*android, "Analytics")) {
    if (std::string file = text_member(*analytics, "events_file"); !file.empty()) config.events_file = file;
  }
  return config;
}

}  // namespace plugins
