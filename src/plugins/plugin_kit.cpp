/*
 * Defines the holder of the kit in use, constant-initialised with localKit as its fallback.
 */
#include "plugins/plugin_kit.h"

#include "plugins/local/local_plugin_kit.h"

namespace plugins {

namespace {
PluginKit& localKit() { return LocalPluginKit::instance(); }
}  // namespace

constinit platform::Current<PluginKit> PluginKit::inUse{localKit};

}  // namespace plugins
