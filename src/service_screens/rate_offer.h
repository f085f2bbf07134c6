#pragma once
// When the rate dialogs are offered, and what their answers store.
//
// The main menu's set-up runs check_for_rate_dialog once per run of the
// program (g_check_for_rate_dialog): unless the player answered for good,
// it counts the launch and offers the dialogs when at least 7 launches
// were counted before this one, 3 days have passed since the waiting
// period began, and the device is online.
//
// The waiting period begins at the first launch, or at the last "Later",
// which keeps its own date ("rate_wait_start") so the first-launch date
// stays what the traveller achievement reads. An empty first-launch date
// counts as now and is stored; a date in the future (a clock put back) or
// one that cannot be read counts as now and restarts the period on the
// rate offer's own row. Dates come from the wall clock in use
// (base/wall_clock.h).
#include <cstdint>

#include "app/game_scene.h"
#include "service_screens/rate_dialogs.h"

inline constexpr int kRateLaunchesBefore = 7;
inline constexpr uint64_t kRateWaitMs = 259'200'000;  // 3 days
// The settings row of the waiting period's start after "Later".
inline constexpr const char* kRateWaitStartKey = "rate_wait_start";

struct rate_answers {
  rate_answer on_rate;   // do-not-show set, then the store page opens
  rate_answer on_later;  // the period starts again: now, launch count 0
  rate_answer on_never;  // do-not-show set
};

// The answers of show_dialog_rate; each first closes the scene's dialog.
rate_answers make_rate_answers(DialogHost* scene);

// The main menu's rate check (above); does nothing while the scene has an
// open dialog (the flag then stays for the next set-up). Returns the
// overlay when the dialog was shown.
platform::Node* check_for_rate_dialog(GameScene* scene);
