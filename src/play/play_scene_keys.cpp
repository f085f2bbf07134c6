// The play screen's keyboard (the desktop) and the driver's readout.
#include "base/locales.h"
#include "base/registry.h"
#include "platform/base/utf8.h"
#include "platform/events/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "play/play_scene.h"
#include "play/typed_letter.h"
#include "service_screens/achievements_dialog.h"

bool PlayScene::make_keyboard() {
  auto* keys = platform::KeyboardListener::create();
  auto* holder = platform::Node::create();
  if (!keys || !holder) return false;
  holder->setName("keyboard");
  addChild(holder);
  keys->onKeyPressed = [this](platform::KeyCode key) { on_key_pressed(key); };
  keys->onTextInput = [this](const std::string& text) { on_text(text); };
  // A Backspace taken back as a letter is not the back key, press nor release.
  keys->takesKey = [this](platform::KeyCode key) { return key == platform::kKeyBackspace && backspace_taken; };
  platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, holder);
  return true;
}

void PlayScene::on_back_key() {
  if (!video_playing) GameScene::on_back_key();
}

bool PlayScene::is_typing_time() { return !video_playing && !has_blocking_dialog() && is_word_in_play(); }

void PlayScene::close_notice_for_typing() {
  // The notice would swallow the key's tap; a key closes it as a touch
  // would, and is not lost.
  if (get_dialog() && is_achievement_notice(get_dialog())) close_all_dialogs();
}

void PlayScene::on_key_pressed(platform::KeyCode key) {
  if (key == platform::kKeyBackspace) {
    // During the green wave and the guessed animation it does nothing at all.
    backspace_taken = !video_playing && !has_blocking_dialog() && (is_word_in_play() || guessed_animation);
    if (backspace_taken && is_word_in_play()) {
      player_acted();
      close_notice_for_typing();
      selected_letters->take_back_last_letter();
    }
  } else if (key == platform::kKeyEnter) {
    if (play_button->isVisible() && !has_openned_dialogs()) continue_play();
  }
}

void PlayScene::on_text(const std::string& text) {
  for (char32_t typed : platform::decodeUtf8(text)) {
    if (!is_typing_time()) return;
    char32_t letter = pad_letter_of(typed, ge_cur_locale);
    if (!letter) continue;
    player_acted();
    close_notice_for_typing();
    available_letters->press_letter(letter);
  }
}

std::vector<PadKeyReadout> PlayScene::pad_keys() const {
  std::vector<PadKeyReadout> keys;
  for (const AvailableLetters::KeyState& key : available_letters->get_key_states())
    keys.push_back({platform::encodeUtf8(key.letter), key.fake, key.shown && available_letters->isVisible()});
  return keys;
}

std::vector<StripSlotReadout> PlayScene::strip_slots() const {
  std::vector<StripSlotReadout> slots;
  for (const SelectedLetters::SlotState& slot : selected_letters->get_slot_states()) {
    StripSlotReadout readout;
    if (!slot.letter.empty()) readout.letter = platform::encodeUtf8(slot.letter);
    slots.push_back(readout);
  }
  return slots;
}
