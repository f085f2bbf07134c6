#pragma once
// The base of the game's screens: the backdrop of BaseScene, a background
// picture that follows the player's progress, the one dialog that may be
// open over the screen, and the record of the screens visited.
//
// Dialogs: add_dialog closes the open one first, so at most one is open;
// close_all_dialogs removes it (the back key does too). Dialogs never close
// themselves: the answers a screen gives them start with close_all_dialogs.
//
// Visits: when a screen becomes the running scene its id (0 to 5 are the
// menu, play, settings, about, other games and bonus screens) is added to
// the stored visits mask, until those six bits are all set.
#include <functional>
#include <string>

#include "app/base_scene.h"
#include "game/game_engine.h"
#include "platform/base/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "ui/dialog_host.h"
#include "ui/node_area.h"

class GameScene : public BaseScene, public DialogHost {
 public:
  static constexpr int kBackgroundZOrder = -1;
  static constexpr float kBackgroundFadeSeconds = 3;
  static constexpr int kAllScenesVisited = 0x3F;
  // The backdrop of every game screen.
  static constexpr platform::Color4B kBackdropColour{0, 9, 37, 255};

  explicit GameScene(int fps);

  // The common set-up: base_init in the backdrop colour (0, 9, 37) and the
  // engine's current background over the middle 80 % of the height. False
  // when base_init fails or before the game engine exists. `on_ready` is
  // not used here; the exit screen's override takes it.
  virtual bool init(std::function<void()> on_ready);
  // Cross-fades to the engine's current background when it changed.
  virtual void change_background();
  // Closes any open dialog, adds `dialog` as a child and keeps it as the
  // open one. A null dialog only closes.
  void add_dialog(platform::Node* dialog) override;
  platform::Node* dialog_cover() override { return this; }
  bool has_openned_dialogs() override { return bool(dialog); }
  void close_all_dialogs() override;

  // Also records the visit.
  void onBecameRunningScene() override;

  platform::Node* get_dialog() const { return dialog.get(); }
  platform::Sprite* get_background() const { return background; }
  GameEngine::back_grounds get_background_index() const { return background_index; }

 protected:
  // Puts the image `file` into `area` by `scale_type` as the background
  // picture, behind everything but the backdrop; null when it cannot be
  // shown (logged by the engine).
  platform::Sprite* set_background_picture(const std::string& file, const node_area& area, int scale_type);

 private:
  platform::Sprite* add_background_picture(const std::string& file, int scale_type);
  void record_visit();

  platform::RefPtr<platform::Node> dialog;  // also a child while open
  platform::Sprite* background = nullptr;
  GameEngine::back_grounds background_index = GameEngine::GE_BG_1;
  node_area background_area{nullptr, 0, 0, 0, 0, 0, 0};
};
