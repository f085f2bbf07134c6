#pragma once
// The settings screen (scene 2): the panel of settings_dialog.h under the
// corner bar, the alien and the saucer below it, and the language link on
// the panel's language row.
//
// The language link opens the language selector (language_selector.h) as
// the open dialog. Choosing another language switches the game engine to
// that language's own game, tells the live screens, and rebuilds this
// screen in place in the new language (ReplaceScene: the history, and the
// screen below, stay as they were; the music goes on). Choosing the current
// one only closes the selector; so does the back key.
//
// Names: "SettingsDialog" (see settings_dialog.h), "SettingsDialog/language"
// (the link), "header", "alien", "Ufo", and the corner bar of
// scene_top_panel.h.
#include "app/game_scene.h"
#include "base/locales.h"
#include "platform/scene/label.h"
#include "scenes/settings_dialog.h"

class SettingsScene : public GameScene {
 public:
  static constexpr int kFrameRate = 10;

  // Autoreleased; null when the set-up fails (no engine, a missing picture).
  static SettingsScene* create();
  SettingsScene();

  int getID() const override { return 2; }
  void update_locale() override;
  void update_after_gift(int) override {}
  void onBecameRunningScene() override;
  void onStopRunningScene() override;

  SettingsDialog* get_settings_dialog() const { return settings_dialog; }
  platform::Label* get_language_link() const { return language_link; }

 private:
  bool set_up();
  bool add_language_link();
  void open_language_selector();
  void select_locale(GameLocales locale);

  SettingsDialog* settings_dialog = nullptr;
  platform::Label* title_label = nullptr;
  platform::Sprite* back_circle = nullptr;
  platform::Label* language_link = nullptr;
};
