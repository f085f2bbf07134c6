/*
 * Defines the manager pointers that the rest of the program shares, with accessors that neither
 * create nor check anything, and the prefixed log call.
 */
#include "base/registry.h"

#include "platform/base/log.h"

// Null is a constant initializer, so these are set before the constructor of any global object
// runs and an early reader finds null.
GameStringManager* g_stringManager = nullptr;
DB* g_dbManager = nullptr;
GameLogManager* g_logManager = nullptr;
GameSceneManager* g_sceneManager = nullptr;
GameFontManager* g_fontManager = nullptr;
GameSoundManager* g_soundManager = nullptr;
GameAdsManager* g_adManager = nullptr;
GameServicesManager* g_servicesManager = nullptr;
GameEngine* g_game_engine = nullptr;
MainApplication* g_main_application = nullptr;

int ge_cur_resolution_class = 0;

GameStringManager* get_string_manager() { return g_stringManager; }
DB* get_db_manager() { return g_dbManager; }
GameLogManager* get_log_manager() { return g_logManager; }
GameSceneManager* get_scene_manager() { return g_sceneManager; }
GameFontManager* get_font_manager() { return g_fontManager; }
GameSoundManager* get_sound_manager() { return g_soundManager; }
GameAdsManager* get_ads_manager() { return g_adManager; }
GameServicesManager* get_services_manager() { return g_servicesManager; }
GameEngine* get_game_engine() { return g_game_engine; }

const char* get_app_debug_name() { return "STARLOOM"; }

// The message goes in as an argument, not as the format, so a percent sign in it is not taken for
// a conversion.
void game_log(const std::string& message) { platform::log("%s : %s", get_app_debug_name(), message.c_str()); }
