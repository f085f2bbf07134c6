#include "host/host_activity.h"

#include "host/desktop_host_activity.h"

namespace host {

namespace {
HostActivity* g_current = nullptr;
}

HostActivity& HostActivity::current() { return g_current ? *g_current : DesktopHostActivity::instance(); }

void HostActivity::setCurrent(HostActivity* activity) { g_current = activity; }

}  // namespace host
