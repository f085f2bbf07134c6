#pragma once
// The game's 24 achievements. The value indexes the achievement list; the
// internal name is what the plug-in configuration maps to a service id and
// what unlocking sends; the icon is "ach_" + internal name + ".png"; the
// title is string 43 + 2 * value, the description string 44 + 2 * value.
#include <cstddef>

enum Achievements : int {
  ach_humanoid = 0,
  ach_pilot = 1,
  ach_navigator = 2,
  ach_commander = 3,
  ach_ace = 4,
  ach_egghead = 5,
  ach_rambler = 6,
  ach_lord = 7,
  ach_admiral = 8,
  ach_round5 = 9,
  ach_10nohints = 10,
  ach_kosmoguard = 11,
  ach_major = 12,
  ach_sergant = 13,
  ach_lingvist = 14,
  ach_znatok = 15,
  ach_mega_znatok = 16,
  ach_funny_week = 17,
  ach_traveler = 18,
  ach_researcher = 19,
  ach_super_ace = 20,
  ach_round1 = 21,
  ach_5nohints = 22,
  ach_volunteer = 23,
};

inline constexpr std::size_t kAchievementsCount = 24;

// "humanoid" for ach_humanoid; "" for a value of 24 or more.
const char* achievement_internal_name(std::size_t value);
// Index of the title in the localized table; the description follows it.
inline constexpr unsigned achievement_title_string(std::size_t value) { return 43 + 2 * unsigned(value); }
inline constexpr unsigned achievement_description_string(std::size_t value) { return 44 + 2 * unsigned(value); }
