/*
 * Construction and destruction maintain one unowned global pointer.
 */
#include "platform/runtime/application.h"

namespace platform {
namespace {

Application* g_current = nullptr;

}  // namespace

Application::Application() { g_current = this; }

Application::~Application() {
  // Destroying an older application must not unset a newer one.
  if (g_current == this) g_current = nullptr;
}

Application* Application::current() { return g_current; }

}  // namespace platform
