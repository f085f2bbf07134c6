#pragma once
// The process-wide registry of the game's managers.
//
// Each manager is created once at start-up or resource loading, retained by
// the application, stored here, and released (pointer back to null) when the
// application is destroyed. The accessors return the pointer as it stands:
// null before creation and after release, so callers that may run early test
// it first.

#include <string>

class GameStringManager;
class DB;
class GameLogManager;
class GameSceneManager;
class GameFontManager;
class GameSoundManager;
class GameAdsManager;
class GameServicesManager;
class GameEngine;
class MainApplication;

extern GameStringManager* g_stringManager;
extern DB* g_dbManager;
extern GameLogManager* g_logManager;
extern GameSceneManager* g_sceneManager;
extern GameFontManager* g_fontManager;
extern GameSoundManager* g_soundManager;
extern GameAdsManager* g_adManager;
extern GameServicesManager* g_servicesManager;
extern GameEngine* g_game_engine;
extern MainApplication* g_main_application;  // set by the application's constructor

GameStringManager* get_string_manager();
DB* get_db_manager();
GameLogManager* get_log_manager();
GameSceneManager* get_scene_manager();
GameFontManager* get_font_manager();
GameSoundManager* get_sound_manager();
GameAdsManager* get_ads_manager();
GameServicesManager* get_services_manager();
GameEngine* get_game_engine();

// 0 for the medium asset set ("images/md"), 1 for the high one; chosen once
// at start-up, read by whoever picks folders or font sizes.
extern int ge_cur_resolution_class;

// "STARLOOM": names the rendering view and prefixes every log line.
const char* get_app_debug_name();

// The game's log line: "STARLOOM : <message>" through the engine's log call.
void game_log(const std::string& message);
