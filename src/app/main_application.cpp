/*
 * Clears the registry's manager pointers when an application is constructed and publishes that
 * application until it is destroyed.
 */
#include "app/main_application.h"

#include "base/registry.h"

bool g_check_for_rate_dialog = false;

MainApplication::MainApplication() {
  g_stringManager = nullptr;
  g_dbManager = nullptr;
  g_logManager = nullptr;
  g_sceneManager = nullptr;
  g_fontManager = nullptr;
  g_soundManager = nullptr;
  g_adManager = nullptr;
  g_servicesManager = nullptr;
  g_game_engine = nullptr;
  g_main_application = this;
}

MainApplication::~MainApplication() {
  // A later application may have taken the pointer over; then it stays.
  if (g_main_application == this) g_main_application = nullptr;
}
