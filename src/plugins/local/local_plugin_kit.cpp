#include "plugins/local/local_plugin_kit.h"

#include "base/registry.h"

namespace plugins {

LocalPluginKit& LocalPluginKit::instance() {
  // Never destroyed: its timers and overlays must not outlive the director.
  static LocalPluginKit* kit = new LocalPluginKit;
  return *kit;
}

void LocalPluginKit::configure(const std::string& configuration) {
  bool valid = false;
  std::string refusal;
  PluginConfig config = parse_plugin_config(configuration, &valid, &refusal);
  if (!valid) game_log("plug-ins: the configuration is refused (" + refusal + "); defaults are used");
  ads_.configure(config);
  game_services_.configure(config);
  analytics_.configure(config.events_file);
}

}  // namespace plugins
