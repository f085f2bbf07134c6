/*
 * Puts up a one-button dialog saying there is no word to play and names its overlay so that a
 * driver can find it. The OK handler keeps the plain scene pointer, so the scene has to outlive
 * the dialog.
 */
#include "scenes/no_word_message.h"

#include "base/locales.h"
#include "base/registry.h"
#include "text/game_string_manager.h"
#include "text/localized_strings.h"
#include "ui/dialogs.h"

namespace {

constexpr float kAspect = 0.7f;
constexpr unsigned kLines = 6;  // room for six rows keeps both languages clear of the button

}  // namespace

platform::Node* show_no_word_message(GameScene* scene) {
  if (!scene) return nullptr;
  GameStringManager* strings = get_string_manager();
  // Without a string manager the dialog is still requested, with a null text.
  const char32_t* text = strings ? strings->get_localized_string(GE_STR_NO_WORDS, ge_cur_locale) : nullptr;
  platform::Node* overlay =
      show_dialog_ok(scene, "error_icon.png", text, kAspect, kLines, [scene] { scene->close_all_dialogs(); });
  if (overlay) overlay->setName("no_word_message");
  return overlay;
}
