#include "plugins/plugin_kit.h"

#include "plugins/local/local_plugin_kit.h"

namespace plugins {

namespace {

PluginKit* g_kit = nullptr;

}  // namespace

PluginKit& PluginKit::current() {
  if (g_kit) return *g_kit;
  // Never destroyed: its timers and overlays must not outlive the director.
  static LocalPluginKit* local = new LocalPluginKit;
  return *local;
}

void PluginKit::setCurrent(PluginKit* kit) { g_kit = kit; }

}  // namespace plugins
