#pragma once
// Showing a notice or a question modally over a game screen.
//
// The dialog sits on a full-screen overlay, darkened black at alpha 112,
// that becomes the scene's open dialog (any dialog open before is closed).
// Every touch outside the dialog's buttons is swallowed, so nothing behind
// reacts. The answers close nothing by themselves:
//
//   show_dialog_ok(scene, "info_icon.png", text, 0.7f, 3, [scene] { scene->close_all_dialogs(); });
//
// On large, squarish screens (is_large_screen) both take a smaller area.
// The wide-text forms (a zero-terminated text of the localized table) make
// one white run of normal scale; a null text gives an empty message. All
// return the overlay, or nullptr (logged) without a scene or when the
// dialog cannot be made.
#include <functional>
#include <string>

#include "app/game_scene.h"
#include "ui/dialog_ok.h"
#include "ui/dialog_y_n.h"
#include "ui/text_item.h"

platform::Node* show_dialog_ok(GameScene* scene, const std::string& icon, const text_items& items, float aspect,
                               unsigned lines, std::function<void()> on_ok);
platform::Node* show_dialog_ok(GameScene* scene, const std::string& icon, const char32_t* text, float aspect,
                               unsigned lines, std::function<void()> on_ok);

platform::Node* show_dialog_y_n(GameScene* scene, const std::string& icon, const text_items& items, float aspect,
                                unsigned lines, std::function<void()> on_yes, std::function<void()> on_no);
platform::Node* show_dialog_y_n(GameScene* scene, const std::string& icon, const char32_t* text, float aspect,
                                unsigned lines, std::function<void()> on_yes, std::function<void()> on_no);
