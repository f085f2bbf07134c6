#pragma once
// The panel of the settings screen: six rows (sound, music, language,
// information, more games, consent to personalised ads) over a light-blue
// box with separators between them.
//
// The sound and music icons toggle at once and store the new state when
// the toggle ends (sound_on_state, bkg_sound_on_state); the sound manager
// rereads both, so music switched off stops at once. Information and more
// games go forward to the about and other-games screens. The consent link
// flips the stored consent and hands it to the plug-ins at once, so the
// analytics stop using consent the player withdrew. The language row's
// link belongs to the screen (settings_scene.h).
//
// Names: "SettingsDialog", and below it "panel", "separators", the row
// labels "sound_label", "music_label", "language_label",
// "information_label", "more_games_label", "consent_label", and the
// controls "sound", "sound_off", "music", "music_off", "information",
// "more_games", "consent".
#include "platform/scene/label.h"
#include "platform/scene/node.h"
#include "text/localized_strings.h"
#include "ui/node_area.h"
#include "ui/sprite_with_hue.h"

class SettingsDialog : public platform::Node {
 public:
  static constexpr float kAspect = 1.16f;
  // The y of each row, top to bottom, as a fraction of the panel's height.
  static constexpr float kRowY[6] = {0.8625f, 0.7175f, 0.5725f, 0.4275f, 0.2825f, 0.1375f};

  // Autoreleased; null when the set-up fails.
  static SettingsDialog* create_settings_dialog(const node_area& area);

  using platform::Node::init;
  virtual bool init(const node_area& area);
  // The five row labels in the current language.
  virtual void update_locale();
  // "Yes" or "No" on the consent link, by the stored consent.
  virtual void update_buttons_text();

 private:
  bool add_separators();
  bool add_sound_rows();
  bool add_link_rows();
  bool add_consent_row();
  platform::Label* add_row_label(int row, ge_localized_strings text, const char* name);

  platform::Label* sound_label = nullptr;
  platform::Label* music_label = nullptr;
  platform::Label* language_label = nullptr;
  platform::Label* information_label = nullptr;
  platform::Label* more_games_label = nullptr;
  SpriteWithHue* sound_icon = nullptr;
  SpriteWithHue* sound_off_icon = nullptr;
  SpriteWithHue* music_icon = nullptr;
  SpriteWithHue* music_off_icon = nullptr;
  platform::Label* consent_label = nullptr;
  platform::Label* consent_link = nullptr;
};

// Passes the player's consent to personalised ads to every plug-in.
void pass_consent_to_plugins(bool allowed);
