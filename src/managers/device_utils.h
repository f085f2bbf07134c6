#pragma once
// What the game needs from the device and the host activity. Main thread only.
#include <string>
#include <string_view>

#include "base/locales.h"

// The language to start in when the player has chosen none: Russian for a
// device in Russian, Ukrainian or Romanian, or one the host activity reports
// as set up for Russia; English otherwise.
GameLocales getDeviceLocaleName();
// The same choice for a given two-letter language code; asks the host
// activity only when the code alone does not settle it.
GameLocales locale_for_language(std::string_view language_code);

// Sends one connectivity probe and returns at once; its answer sets the
// internet-available flag later (a failure or no answer sets it false).
// Also sets part 1 of the texture-archive key.
void check_for_internet();
// Sends a new probe and returns the flag as the previous probe left it.
bool isInternetAvailable();
// The page the probe asks for: any small page that answers reliably.
void set_internet_probe_url(std::string url);
const std::string& internet_probe_url();

// Ask the host activity to keep the screen on during play, and to let it
// turn off again.
void keepScreenON();
void keepScreenOFF();

// Whether the host activity reports the device as set up for Russia.
bool is_android_ru();

// The host activity's personal-ads consent state: 3 the question must be
// asked, 1 or 4 personal ads allowed, anything else not allowed.
int getPersonalAdState();
