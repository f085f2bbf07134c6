#pragma once
// Showing a notice, a question or a dialog of its own modally over a game
// screen.
//
// The dialog sits on a full-screen overlay, darkened black at alpha 112,
// that becomes the scene's open dialog (any dialog open before is closed).
// Every touch outside the dialog's buttons, and all typed text, is
// swallowed, so nothing behind reacts. The answers close nothing by themselves:
//
//   show_dialog_ok(scene, "info_icon.png", text, 0.7f, 3, [scene] { scene->close_all_dialogs(); });
//
// On large, squarish screens (is_large_screen) both take a smaller area.
// The wide-text forms (a zero-terminated text of the localized table) make
// one white run of normal scale; a null text gives an empty message. All
// return the overlay, or nullptr (logged) without a scene or when the
// dialog cannot be made. The scene is any DialogHost; GameScene is one.
#include <functional>
#include <string>

#include "platform/base/color.h"
#include "ui/dialog_host.h"
#include "ui/dialog_ok.h"
#include "ui/dialog_y_n.h"
#include "ui/node_area.h"
#include "ui/text_item.h"

platform::Node* show_dialog_ok(DialogHost* scene, const std::string& icon, const text_items& items, float aspect,
                               unsigned lines, std::function<void()> on_ok);
platform::Node* show_dialog_ok(DialogHost* scene, const std::string& icon, const char32_t* text, float aspect,
                               unsigned lines, std::function<void()> on_ok);

platform::Node* show_dialog_y_n(DialogHost* scene, const std::string& icon, const text_items& items, float aspect,
                                unsigned lines, std::function<void()> on_yes, std::function<void()> on_no);
platform::Node* show_dialog_y_n(DialogHost* scene, const std::string& icon, const char32_t* text, float aspect,
                                unsigned lines, std::function<void()> on_yes, std::function<void()> on_no);

// Where a dialog sits on its overlay: its centre and size as fractions of
// the screen, anchor (0.5, 0.5).
struct modal_place {
  float x, y, w, h;
};

// The modal procedure behind both dialogs above, for dialogs of their own
// (rate dialogs and the like): a full-screen overlay filled with `shade`
// becomes the scene's open dialog; `make` builds the dialog for its area on
// the overlay (`large` on a large screen, else `normal`); the dialog is
// added with ss_fit and every touch its buttons do not take is swallowed.
// Returns the overlay, or nullptr (logged) without a scene or when `make`
// gives nothing, in which case the overlay is closed again.
//
//   show_modal_dialog(scene, {0, 0, 0, 241}, {0.5f, 0.55f, 0.9f, 0.7f}, {0.5f, 0.55f, 0.64f, 0.48f},
//                     [&](const node_area& area) { return RateDialog::create_dialog(...); });
platform::Node* show_modal_dialog(DialogHost* scene, const platform::Color4B& shade, const modal_place& normal,
                                  const modal_place& large,
                                  const std::function<platform::Node*(const node_area&)>& make);

// Binds to `dialog` a swallowing listener that claims every touch reaching
// it: the dialog's buttons, in front of it, are asked first; nothing behind
// it reacts. Typed text stops there too. For overlays that are not a
// scene's open dialog.
void swallow_touches_below(platform::Node* dialog);
