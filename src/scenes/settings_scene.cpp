/*
 * Builds the settings screen and carries a language change from the tap to the rebuilt screen.
 * Set-up adds the bar, the panel and the two pictures, and hangs the language link on the panel
 * last, since it is placed in fractions of the panel. A choice in the selector comes back to
 * select_locale, which switches the engine first and the texts afterwards.
 */
#include "scenes/settings_scene.h"

#include <new>

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "play/ufo.h"
#include "scenes/language_selector.h"
#include "scenes/notice_listener.h"
#include "scenes/scene_top_panel.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/design_colours.h"
#include "ui/localized_text.h"
#include "ui/message_box_colours.h"

namespace {

constexpr unsigned kPressedSound = 1;

}  // namespace

SettingsScene* SettingsScene::create() { return created_scene(new (std::nothrow) SettingsScene(), &SettingsScene::set_up); }

SettingsScene::SettingsScene() : GameScene(kFrameRate) {}

bool SettingsScene::set_up() {
  if (!GameScene::init({})) return false;
  scene_top_panel top;
  if (!add_scene_top_panel(this, {"mm_settings_bw.png", 0.48f, 0.48f}, top)) return false;
  back_circle = top.back_circle;
  title_label = add_scene_header(this, top, localized_utf8(GE_STR_SETTINGS), 0.037f);
  if (!title_label) return false;

  // Centred at 0.51 and 0.52 high, the area spans 0.25 to 0.77 of the screen's height. The alien's
  // area ends at 0.056 + 0.13 = 0.186 and the saucer's at 0.16, so both stay below the panel.
  node_area dialog_area(this, 0.5f, 0.51f, 0.85f, 0.52f);
  settings_dialog = add_node(this, SettingsDialog::create_settings_dialog(dialog_area), ss_fit, dialog_area, true);
  if (!settings_dialog) return false;
  auto* alien = add_sprite(this, "hint_alien.png", ss_fit, node_area(this, 0.26f, 0.056f, 0.29f, 0.26f), true);
  if (!alien) return false;
  alien->setName("alien");
  // Only its flame flickers here.
  node_area saucer_area(this, 0.77f, 0.12f, 0.18f, 0.08f);
  Ufo* saucer = add_node(this, Ufo::create_ufo(saucer_area), ss_fit, saucer_area, true);
  if (!saucer) return false;
  saucer->setRotation(37);
  return add_language_link();
}

bool SettingsScene::add_language_link() {
  unsigned design = current_design();
  // The y 0.5725 is kRowY[2], the language row of SettingsDialog; the two have to change together.
  language_link = add_label(settings_dialog, LanguageSelector::get_locale_display_name(ge_cur_locale), 1,
                            design_deep_colour(design), node_area(settings_dialog, 0.96f, 0.5725f, 0.23f, 0.08f, 1, 0.5f),
                            platform::TextAlignment::Center, 1);
  if (!language_link) return false;
  language_link->setName("language");
  // Wide to the left, so that the row's label opens the selector too.
  make_one_state_text_button(language_link, design_light_colour(design), [this] { open_language_selector(); },
                             kPressedSound, widened(6, 0.2f, 8, 1.4f));
  return true;
}

void SettingsScene::open_language_selector() {
  // One dialog at a time: a tap on the link does nothing while another dialog is open.
  if (has_openned_dialogs()) return;
  show_language_selector(this, get_all_locales(), ge_cur_locale, [this](GameLocales locale) { select_locale(locale); },
                         [this] { close_all_dialogs(); });
}

void SettingsScene::select_locale(GameLocales locale) {
  language_link->setString(LanguageSelector::get_locale_display_name(locale));
  close_all_dialogs();
  // localized_utf8 takes no locale, so the language is switched before the screens are told to set
  // their texts again.
  if (GameEngine* engine = get_game_engine()) engine->change_locale(locale);
  GameSceneManager* scenes = get_scene_manager();
  if (!scenes) return;
  scenes->update_locale();
  // In place: back and forward again would build the screen below for one frame.
  scenes->ReplaceScene(getID());
}

// Leaves the language link alone: select_locale has already given it the new name.
void SettingsScene::update_locale() {
  settings_dialog->update_locale();
  title_label->setString(localized_utf8(GE_STR_SETTINGS));
}

void SettingsScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  install_notice_listener(this);
  unlock_if_all_scenes_visited();
}

// Undoes onBecameRunningScene in reverse order, so the listener is installed only between the two
// calls.
void SettingsScene::onStopRunningScene() {
  remove_notice_listener();
  GameScene::onStopRunningScene();
}
