#pragma once
// What the bonus, settings, about and other-games screens do when they
// become the running scene and when they stop being it: announce an
// achievement unlocked meanwhile with the notice, and grant the researcher
// achievement once the six main screens have all been visited.
//
// The notice goes to the screen running when the unlock arrives: closing
// the open dialog may rebuild a screen in place (the bonus screen after a
// design change), and the notice is then shown on the new one.
#include "app/game_scene.h"

// The services manager's unlock listener for `scene`: close its open
// dialog, then show the notice as the running screen's open dialog.
void install_notice_listener(GameScene* scene);
// An empty unlock listener: nothing is addressed to a screen left.
void remove_notice_listener();
// Achievement 19 when bits 0 to 5 of the stored visits mask are all set.
void unlock_if_all_scenes_visited();
