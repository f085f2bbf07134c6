// The play screen's dialogs: the help and time dialogs on the overlay, the
// letter square, and the info dialogs of the top panel.
#include <cstdio>

#include "base/registry.h"
#include "game/game_engine.h"
#include "play/play_scene.h"
#include "service_screens/achievements_dialog.h"
#include "text/game_string_manager.h"
#include "ui/dialogs.h"

using platform::Color4B;

namespace {

constexpr Color4B kAmountColour(137, 3, 0, 255);
constexpr float kInfoAspect = 0.7f;

// The number goes out with a space on each side, so 15 becomes " 15 " and stays apart from the
// text items next to it. The longest int, -2147483648, needs 11 characters, 2 spaces and the
// terminator, 14 in all, so 16 is enough. The output is plain ASCII, so each char widens to one
// char32_t.
std::u32string wide_amount(int amount) {
  char text[16];
  std::snprintf(text, sizeof text, " %i ", amount);
  return std::u32string(text, text + std::char_traits<char>::length(text));
}

// Falls back to an empty string when there is no string manager or no text for the current locale,
// because a u32string must not be built from a null pointer.
std::u32string localized(ge_localized_strings index) {
  GameStringManager* strings = get_string_manager();
  const char32_t* text = strings ? strings->get_localized_string(index, ge_cur_locale) : nullptr;
  return text ? text : U"";
}

}  // namespace

// The overlay stands for the help and time dialogs and the letter square, the send button for the
// rating mode, and the base class answers for the scene's open dialog. Anything new shown on the
// overlay is therefore covered without a change here.
bool PlayScene::has_openned_dialogs() {
  return overlay->isVisible() || send_button->isVisible() || GameScene::has_openned_dialogs();
}

bool PlayScene::has_blocking_dialog() {
  return overlay->isVisible() || send_button->isVisible() || has_dialog_besides_notice(*this);
}

// Can be called in any state: the part dialogs and the square leave the overlay alone when they
// are hidden, and the rating mode is left only if its send button shows.
void PlayScene::close_all_dialogs() {
  GameScene::close_all_dialogs();
  close_show_letter_square();
  close_open_one_letter_dialog();
  close_skip_word_dialog();
  close_remove_unused_dialog();
  close_add_crystalls_dialog();
  close_add_time_dialog();
  close_add_time_descr_dialog();
  if (send_button->isVisible()) close_rate_hint_mode();
}

// Does not check for other dialogs. Callers test has_openned_dialogs() first, since all of them
// share the one overlay.
void PlayScene::show_part_dialog(platform::Node* dialog) {
  overlay->setVisible(true);
  dialog->setVisible(true);
}

void PlayScene::close_part_dialog(platform::Node* dialog) {
  // Without this return, closing a dialog that is not open would hide the overlay under the one
  // that is.
  if (!dialog->isVisible()) return;
  dialog->setVisible(false);
  overlay->setVisible(false);
}

void PlayScene::show_open_one_letter_dialog() {
  if (!has_openned_dialogs()) show_part_dialog(open_letter_dialog);
}
void PlayScene::close_open_one_letter_dialog() { close_part_dialog(open_letter_dialog); }

void PlayScene::show_skip_word_dialog() {
  if (!has_openned_dialogs()) show_part_dialog(skip_word_dialog);
}
void PlayScene::close_skip_word_dialog() { close_part_dialog(skip_word_dialog); }

void PlayScene::show_remove_unused_dialog() {
  if (!has_openned_dialogs()) show_part_dialog(remove_unused_dialog);
}
void PlayScene::close_remove_unused_dialog() { close_part_dialog(remove_unused_dialog); }

void PlayScene::show_add_crystalls_dialog() {
  if (!has_openned_dialogs()) show_part_dialog(add_crystalls_dialog);
}
void PlayScene::close_add_crystalls_dialog() {
  // A timer left over from an earlier showing would otherwise close the dialog too soon after it
  // is opened again.
  unschedule("delayed_close_add_crystals");
  close_part_dialog(add_crystalls_dialog);
}

void PlayScene::delayed_close_add_crystals_dialog(float) { close_add_crystalls_dialog(); }

void PlayScene::show_add_time_dialog() {
  GameEngine* engine = get_game_engine();
  if (has_openned_dialogs() || engine->isGameFinished() || engine->is_add_time_used()) return;
  show_part_dialog(add_time_dialog);
  add_time_dialog->update_available_entryies();
}
void PlayScene::close_add_time_dialog() { close_part_dialog(add_time_dialog); }

void PlayScene::show_add_time_descr_dialog() {
  if (has_openned_dialogs()) return;
  show_part_dialog(add_time_descr_dialog);
  // Closes by itself after kPresentSeconds, 4 s; an earlier close removes the timer by the same
  // key.
  scheduleOnce([this](float) { close_add_time_descr_dialog(); }, kPresentSeconds, "add_time_descr_dialog_close");
}
void PlayScene::close_add_time_descr_dialog() {
  unschedule("add_time_descr_dialog_close");
  close_part_dialog(add_time_descr_dialog);
}

void PlayScene::show_show_letter_square() {
  if (has_openned_dialogs()) return;
  overlay->setVisible(true);
  // The square sits 1.7 strip heights above the strip's position: with a strip 100 high at y 300
  // it goes to y 470.
  platform::Vec2 at = selected_letters->getPosition() +
                      platform::Vec2(0, 1.7f * selected_letters->getBoundingBox().size.height);
  letter_square->setPosition(at);
  letter_square_label->setPosition(at);
  letter_square->setVisible(true);
  letter_square_label->setVisible(true);
  // Only in open-letter mode is the strip bright and tappable over the overlay.
  selected_letters->setLocalZOrder(kStripAboveOverlayZ);
  selected_letters->switch_open_letter_mode_on();
}

void PlayScene::close_show_letter_square() {
  // The strip's mode and z order are put back even when the square is hidden; only the overlay
  // depends on the square having been open.
  selected_letters->switch_open_letter_mode_off();
  selected_letters->setLocalZOrder(strip_z);
  if (!letter_square->isVisible()) return;
  letter_square->setVisible(false);
  letter_square_label->setVisible(false);
  overlay->setVisible(false);
}

void PlayScene::show_info(const std::string& icon, const text_items& items, unsigned lines) {
  // A refused call returns before player_acted(), so it does not count as player activity.
  if (has_openned_dialogs()) return;
  player_acted();
  show_dialog_ok(this, icon, items, kInfoAspect, lines, [this] { close_all_dialogs(); });
}

void PlayScene::show_bonus_info(const char* icon, ge_localized_strings text) {
  show_info(icon, {text_item{localized(text)}}, 6);
}

void PlayScene::show_crystals_info() {
  GameEngine* engine = get_game_engine();
  GameStringManager* strings = get_string_manager();
  // Read once, so that the number shown and the noun chosen for it agree.
  int amount = engine->get_crystalls_number();
  const char32_t* noun = strings ? strings->getCrystallsString(amount) : nullptr;
  show_info("crystall-big.png",
            {text_item{localized(GE_STR_YOU_HAVE_CRYSTALS)}, text_item{wide_amount(amount), kAmountColour, 1.1f},
             text_item{noun ? noun : U""}, text_item{localized(GE_STR_CRYSTALS_EXPLAINED)}},
            5);
}

void PlayScene::show_cryptocoins_info() {
  GameEngine* engine = get_game_engine();
  GameStringManager* strings = get_string_manager();
  int amount = static_cast<int>(engine->get_geton_amnt());
  const char32_t* noun = strings ? strings->getCryptocoinString(amount) : nullptr;
  show_info("ccoin.png",
            {text_item{localized(GE_STR_YOU_HAVE_CRYPTOCOINS)}, text_item{wide_amount(amount), kAmountColour, 1.1f},
             text_item{noun ? noun : U""}, text_item{localized(GE_STR_CRYPTOCOINS_EXPLAINED)}},
            5);
}
