/*
 * Builds the settings panel: sound and music toggles, links to two other screens, the consent
 * switch and the row labels. Each switch writes its new state to the store first and then tells
 * the parts that act on it, the sound manager or the plugins. Store access goes through guards, so
 * every reading has a fallback: sound and music count as on, consent as not given. The update
 * methods use the labels without checks and need a successful init().
 */
#include "scenes/settings_dialog.h"

#include <algorithm>
#include <optional>

#include "app/game_scene_manager.h"
#include "app/scene_names.h"
#include "base/locales.h"
#include "base/registry.h"
#include "managers/game_sound_manager.h"
#include "platform/base/create.h"
#include "platform/scene/draw_node.h"
#include "plugins/plugin_kit.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/design_colours.h"
#include "ui/localized_text.h"
#include "ui/message_box_colours.h"
#include "ui/game_message_box.h"

namespace {

constexpr unsigned kPressedSound = 1;
constexpr platform::Color4B kPanelColour(91, 160, 213, 255);
constexpr platform::Color3B kCrossColour(137, 3, 0);
constexpr float kSeparatorY[5] = {0.21f, 0.355f, 0.5f, 0.645f, 0.79f};

void go_forward(int id) {
  if (GameSceneManager* scenes = get_scene_manager()) scenes->SwitchSceneForward(id);
}

void reread_sound_settings() {
  if (GameSoundManager* sounds = get_sound_manager()) sounds->updateSoundState();
}

}  // namespace

// Hands one answer to the ads, game services and analytics plugins alike, so that the three do not
// differ.
void pass_consent_to_plugins(bool allowed) {
  plugins::PluginKit& kit = plugins::PluginKit::current();
  kit.ads().setConsent(allowed);
  kit.gameServices().setConsent(allowed);
  kit.analytics().setConsent(allowed);
}

SettingsDialog* SettingsDialog::create_settings_dialog(const node_area& area) {
  return platform::createAndInit<SettingsDialog>(area);
}

// The panel is added first so that the rows lie over it. update_buttons_text() comes last because
// it needs the consent link made by add_consent_row().
bool SettingsDialog::init(const node_area& area) {
  if (!platform::Node::init()) return false;
  setName("SettingsDialog");
  fit_area_with_aspect(this, area, kAspect);
  node_area whole(this, 0.5f, 0.5f, 1.0f, 1.0f);
  auto* panel = add_node(this, GameMessageBox::create(whole, false, platform::Color4F(kPanelColour)), ss_fit, whole, true);
  if (!panel) return false;
  panel->setName("panel");
  if (!add_separators() || !add_sound_rows() || !add_link_rows() || !add_consent_row()) return false;
  language_label = add_row_label(2, GE_STR_LANGUAGE, "language_label");
  if (!language_label) return false;
  update_buttons_text();
  return true;
}

// Five lines, one between each two neighbours of the six rows, drawn into a single node.
bool SettingsDialog::add_separators() {
  auto* lines = platform::DrawNode::create();
  if (!lines) return false;
  lines->setName("separators");
  addChild(lines);
  float w = getContentSize().width, h = getContentSize().height;
  // Cut to a whole number: a dialog 800 high gives 2.4, so the radius is 2.
  float radius = float(int(0.003f * h));
  // Half of each panel channel, a darker shade of the same colour: (91, 160, 213) becomes (45, 80,
  // 106).
  platform::Color4F colour(platform::Color4B(kPanelColour.r / 2, kPanelColour.g / 2, kPanelColour.b / 2, 255));
  for (float y : kSeparatorY) lines->drawSegment({0.05f * w, y * h}, {0.95f * w, y * h}, radius, colour);
  return true;
}

// `row` indexes kRowY, 0 to 5 from sound to consent. The anchor (0, 0.5) makes labels of different
// length start at the same left edge, 0.05 of the width.
platform::Label* SettingsDialog::add_row_label(int row, ge_localized_strings text, const char* name) {
  auto* label = add_label(this, localized_utf8(text), 0, platform::Color4B::WHITE, node_area(this, 0.05f, kRowY[row], 0.7f, 0.08f, 0, 0.5f),
                          platform::TextAlignment::Left, 1);
  if (label) label->setName(name);
  return label;
}

bool SettingsDialog::add_sound_rows() {
  sound_label = add_row_label(0, GE_STR_SOUND, "sound_label");
  music_label = add_row_label(1, GE_STR_MUSIC, "music_label");
  if (!sound_label || !music_label) return false;
  DB* store = get_db_manager();
  // Without a store, or when the reading fails, the toggle starts as on.
  bool sound_on = !store || guarded_or("getSoundState", true, [&] { return store->getSoundState(); });
  bool music_on =
      !store || guarded_or("getBackgroundSoundState", true, [&] { return store->getBackgroundSoundState(); });
  unsigned design = current_design();
  // Each toggle: an icon, and over it a copy with a cross, shown while off.
  struct toggle {
    const char* frame;
    float x, y, cross_x, cross_y;
    bool on;
    const char* name;
    SpriteWithHue** icon;
    SpriteWithHue** off_icon;
  };
  // The cross positions are fractions of the icon, so values above 1 put the cross to its right.
  // The last two entries point at the members that the loop fills; the buttons below need them
  // set.
  const toggle toggles[2] = {
      {"mm_sound_on.png", 0.85f, kRowY[0], 1.2f, 0.5f, sound_on, "sound", &sound_icon, &sound_off_icon},
      {"mm_music.png", 0.83f, kRowY[1], 1.38f, 0.54f, music_on, "music", &music_icon, &music_off_icon},
  };
  for (const toggle& t : toggles) {
    node_area area(this, t.x, t.y, 0.25f, 0.11f);
    SpriteWithHue* icon = add_hue_sprite(this, t.frame, area, true);
    // The crossed copy shares the icon's area and is visible from the start only when the setting
    // is off.
    SpriteWithHue* off_icon = add_hue_sprite(this, t.frame, area, !t.on);
    if (!icon || !off_icon) return false;
    set_design_tint(icon, design);
    set_design_tint(off_icon, design);
    icon->setName(t.name);
    off_icon->setName(std::string(t.name) + "_off");
    // The cross is a child of the off icon, so it appears and disappears with it and needs no
    // switching of its own.
    auto* cross = add_sprite(off_icon, "krest_bold.png", ss_fit, node_area(off_icon, t.cross_x, t.cross_y, 0.5f, 0.24f),
                             true);
    if (!cross) return false;
    cross->setName("cross");
    cross->setColor(kCrossColour);
    *t.icon = icon;
    *t.off_icon = off_icon;
  }
  make_two_state_button(
      sound_icon, sound_off_icon,
      [this] {
        // The new state is read from the picture: a hidden off icon means on. This relies on the
        // button having swapped the icons before it calls the handler.
        bool on = !sound_off_icon->isVisible();
        if (DB* db = get_db_manager()) guarded("updateSoundState", [&] { db->updateSoundState(on); });
        // No value is passed along, so the store has to be updated before this call.
        reread_sound_settings();
      },
      kPressedSound, false, {}, widened(5, 0, 10, 1));
  make_two_state_button(
      music_icon, music_off_icon,
      [this] {
        // Same rule as for the sound: the crossed copy's visibility is the state, and the store is
        // written before the sound manager is told.
        bool on = !music_off_icon->isVisible();
        if (DB* db = get_db_manager())
          guarded("updateBackgroundSoundState", [&] { db->updateBackgroundSoundState(on); });
        reread_sound_settings();
      },
      kPressedSound, false, {}, widened(5, 0, 10, 1));
  return true;
}

// Both handlers capture nothing and find the scene manager at the press, so they do not depend on
// the dialog's lifetime.
bool SettingsDialog::add_link_rows() {
  information_label = add_row_label(3, GE_STR_INFORMATION, "information_label");
  more_games_label = add_row_label(4, GE_STR_MORE_GAMES, "more_games_label");
  if (!information_label || !more_games_label) return false;
  unsigned design = current_design();
  SpriteWithHue* info = add_hue_sprite(this, "info.png", node_area(this, 0.85f, kRowY[3], 0.25f, 0.1f), true);
  SpriteWithHue* games = add_hue_sprite(this, "games.png", node_area(this, 0.85f, kRowY[4], 0.25f, 0.09f), true);
  if (!info || !games) return false;
  set_design_tint(info, design);
  set_design_tint(games, design);
  info->setName("information");
  games->setName("more_games");
  make_one_state_increasing_button(info, [] { go_forward(GE_ABOUT_SCENE); }, kPressedSound, false, {},
                                   widened(20, 0, 40, 1));
  make_one_state_increasing_button(games, [] { go_forward(GE_OTHER_GAMES_SCENE); }, kPressedSound, false, {},
                                   widened(5, 0, 10, 1));
  return true;
}

// Sizes here are worked out in the dialog's own units after the first area is made, because label
// and link share a row but not a height or an anchor.
bool SettingsDialog::add_consent_row() {
  const platform::Size& size = getContentSize();
  // Makes the label 8 % of the shorter side high, expressed as a fraction of the height: at 400 by
  // 800 it is 0.04, which is 32 units.
  float row_h = 0.08f * std::min(size.width, size.height) / size.height;
  node_area label_area(this, 0.05f, kRowY[5], 0.7f, row_h, 0, 0.5f);
  // Copied before the Russian adjustment below, so the link keeps the row's centre line in both
  // cases. It inherits the 0.7 width, while x, height and anchor are replaced.
  node_area link_area = label_area;
  link_area.position.x = 0.84f * size.width;
  link_area.size.height = 0.8f * 0.09f * size.height;
  link_area.anchor = {0.5f, 0.5f};
  unsigned design = current_design();
  // "No" is a starting text; init() ends by setting the answer that is stored.
  consent_link = add_label(this, localized_utf8(GE_STR_NO), 1, design_deep_colour(design), link_area, platform::TextAlignment::Center, 1);
  if (!consent_link) return false;
  consent_link->setName("consent");
  make_one_state_text_button(consent_link, design_light_colour(design), [this] {
    DB* store = get_db_manager();
    // Without a store the press changes nothing, and the plugins keep the consent they had.
    if (!store) return;
    // Unread, the consent is not switched: its opposite would be a guess.
    std::optional<bool> was_allowed = guarded_or("getPersonalADAllowedState", std::optional<bool>(), [&] {
      return std::optional<bool>(store->getPersonalADAllowedState());
    });
    if (!was_allowed) return;
    bool allowed = !*was_allowed;
    guarded("updatePersonalADAllowedState", [&] { store->updatePersonalADAllowedState(allowed); });
    pass_consent_to_plugins(allowed);
    // The text is set from a fresh reading of the store and not from `allowed`.
    update_buttons_text();
  }, kPressedSound, widened(6, 0.2f, 8, 1.4f));
  if (ge_cur_locale == GE_LOCALE_RU) {
    // The Russian text holds a line break: its two lines sit a little lower and smaller.
    label_area.size.height *= 0.93f;
    // Uses the height already reduced: 32 becomes 29.76, and the label moves down by 5.95.
    label_area.position.y -= 0.2f * label_area.size.height;
  }
  consent_label = add_label(this, localized_utf8(GE_STR_PERSONAL_AD), 0, platform::Color4B::WHITE, label_area,
                            platform::TextAlignment::Left, 1);
  if (!consent_label) return false;
  consent_label->setName("consent_label");
  return true;
}

// Replaces the texts in place and leaves the nodes, their areas and handlers alone. The texts are
// looked up by id alone, so the new language must be current before this is called.
void SettingsDialog::update_locale() {
  sound_label->setString(localized_utf8(GE_STR_SOUND));
  music_label->setString(localized_utf8(GE_STR_MUSIC));
  language_label->setString(localized_utf8(GE_STR_LANGUAGE));
  information_label->setString(localized_utf8(GE_STR_INFORMATION));
  more_games_label->setString(localized_utf8(GE_STR_MORE_GAMES));
}

// Shows the stored consent as yes or no. A missing store or a failed reading shows no, so consent
// is not displayed as given unless it was actually read.
void SettingsDialog::update_buttons_text() {
  DB* store = get_db_manager();
  bool allowed =
      store && guarded_or("getPersonalADAllowedState", false, [&] { return store->getPersonalADAllowedState(); });
  consent_link->setString(localized_utf8(allowed ? GE_STR_YES : GE_STR_NO));
}
