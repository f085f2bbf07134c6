/*
 * Defines the shared activity slot and its desktop fallback.
 */
#include "host/host_activity.h"

#include "host/desktop_host_activity.h"

namespace host {

namespace {
HostActivity& desktopStandIn() { return DesktopHostActivity::instance(); }
}  // namespace

// Constant initialisation makes it usable by other static initialisers.
constinit platform::Current<HostActivity> HostActivity::inUse{desktopStandIn};

}  // namespace host
