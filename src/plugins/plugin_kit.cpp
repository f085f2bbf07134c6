#include "plugins/plugin_kit.h"

#include "plugins/local/local_plugin_kit.h"

namespace plugins {

namespace {

PluginKit* g_kit = nullptr;

}  // namespace

PluginKit& PluginKit::current() { return g_kit ? *g_kit : LocalPluginKit::instance(); }

void PluginKit::setCurrent(PluginKit* kit) { g_kit = kit; }

}  // namespace plugins
