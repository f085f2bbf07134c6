#pragma once
// The notice of an achievement unlocked while the player is signed out of
// the game services: a white panel with a green band that slides in at the
// top of the screen, stays 4 s and slides out to the right.
//
//   show_achievement(scene, ach_humanoid, [scene] { scene->close_all_dialogs(); });
//
// The notice becomes the scene's open dialog through add_dialog (so a
// dialog open before is closed, and a dialog shown later closes the
// notice); the caller does not add it again. A touch anywhere while it is
// shown is swallowed and closes it at once. Its close runs once at most,
// and only while the notice is still the scene's open dialog, so it never
// closes a dialog shown after it. It goes with its scene on a switch: the
// unlock is saved already and nothing is shown again.
//
// Screens that keep playing under a notice ask has_dialog_besides_notice:
// the notice counts for the back key and close_all_dialogs, but play,
// typing and waiting timers need not wait for it.
#include <cstddef>
#include <functional>

#include "app/game_scene.h"
#include "platform/scene/node.h"
#include "ui/node_area.h"

class AchievementsDialog : public platform::Node {
 public:
  // Autoreleased; null when the set-up fails.
  static AchievementsDialog* create_dialog(const node_area& area, std::size_t achievement);

  using platform::Node::init;
  // Shape 0.26 (height : width) inside the area; a value of 24 or more
  // shows the panel without icon and texts.
  virtual bool init(const node_area& area, std::size_t achievement);
};

// Seconds of the slide in, of the stay and of the slide out.
inline constexpr float kNoticeSlideSeconds = 1.0f;
inline constexpr float kNoticeStaySeconds = 4.0f;

// Shows the notice of `achievement` over `scene` and returns its overlay,
// already the scene's open dialog; null without a scene or a panel.
// `on_close` (normally the scene's close_all_dialogs) ends it; without
// one the notice closes itself.
platform::Node* show_achievement(GameScene* scene, std::size_t achievement, std::function<void()> on_close);

// Whether `dialog` is the overlay of an achievement notice.
bool is_achievement_notice(const platform::Node* dialog);
// Whether the scene's open dialog is one play waits for: any but a notice.
bool has_dialog_besides_notice(GameScene& scene);
