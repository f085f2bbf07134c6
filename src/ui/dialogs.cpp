/*
 * Puts a dialog on a dark overlay and keeps input from the screen behind it. The show functions
 * differ only in the builder and the places they pass to show_modal_dialog, which adds the overlay
 * to the host, picks the area for the screen class, lets the builder make the dialog there and
 * then binds the swallowing listeners. The overlay, not the dialog, is what the host knows as its
 * open dialog, so closing it through the host removes both.
 */
#include "ui/dialogs.h"

#include "base/registry.h"
#include "platform/scene/node.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "ui/large_screen.h"

namespace {

const platform::Color4B kShade(0, 0, 0, 112);
// On an overlay of 1000 × 2000 this is an area of 860 × 1400 centred at (500, 1200); a dialog of
// aspect 0.7 then fills the width and is 602 high.
constexpr modal_place kOkPlace{0.5f, 0.6f, 0.86f, 0.7f};
constexpr modal_place kYesNoPlace{0.5f, 0.6f, 0.86f, 0.56f};
constexpr modal_place kLargeScreenPlace{0.5f, 0.62f, 0.6f, 0.48f};

// The darkened overlay, already the scene's open dialog.
platform::DrawNode* add_overlay(DialogHost* scene, const platform::Color4B& shade) {
  auto* overlay = platform::DrawNode::create();
  if (!overlay) return nullptr;
  const platform::Size& size = scene->dialog_cover()->getContentSize();
  overlay->setContentSize(size);
  overlay->setAnchorPoint({0.5f, 0.5f});
  // Together with the centred anchor this makes the overlay cover its parent exactly, from corner
  // to corner.
  overlay->setPosition(size.width / 2, size.height / 2);
  // From here on the host keeps the overlay, and the dialog open before is gone even if building
  // the new one fails later.
  scene->add_dialog(overlay);
  overlay->drawSolidRect({0, 0}, {size.width, size.height}, platform::Color4F(shade));
  return overlay;
}

node_area dialog_area(const platform::Node* overlay, const modal_place& normal, const modal_place& large) {
  // Only the area changes with the screen class; the aspect passed by the caller applies to both.
  const modal_place& place = is_large_screen() ? large : normal;
  return node_area(overlay, place.x, place.y, place.w, place.h, 0.5f, 0.5f);
}

// No text at all shows an empty message rather than failing the dialog.
text_items plain_text(const char32_t* text) { return {text_item{text ? text : U"", platform::Color4B::WHITE, 1.0f}}; }

}  // namespace

void swallow_touches_below(platform::Node* dialog) {
  if (!dialog) return;
  auto* listener = platform::TouchListener::create();
  if (!listener) return;
  listener->setSwallowTouches(true);
  // The position is not tested, so touches on the dark part beside the dialog are claimed as well
  // as those on the dialog itself.
  listener->onTouchBegan = [](platform::Touch*) { return true; };
  platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
  // Typed letters must not reach the screen behind either; keys pass, so the
  // back key still closes the dialog.
  auto* typing = platform::KeyboardListener::create();
  // Without a keyboard listener the touch listener bound above still stays in force.
  if (!typing) return;
  // The empty handler is there to take the text and drop it; no key handler is set, which is what
  // lets keys through.
  typing->onTextInput = [](const std::string&) {};
  platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(typing, dialog);
}

platform::Node* show_modal_dialog(DialogHost* scene, const platform::Color4B& shade, const modal_place& normal,
                                  const modal_place& large,
                                  const std::function<platform::Node*(const node_area&)>& make) {
  if (!scene) {
    game_log("show_dialog: no scene to show the dialog on");
    return nullptr;
  }
  platform::DrawNode* overlay = add_overlay(scene, shade);
  if (!overlay) return nullptr;
  node_area area = dialog_area(overlay, normal, large);
  // An empty `make` counts as a dialog that could not be made and ends in the same clean-up below.
  platform::Node* dialog = add_node(overlay, make ? make(area) : nullptr, ss_fit, area, true);
  if (!dialog) {
    game_log("show_dialog: the dialog could not be made");
    // The overlay is already the host's open dialog, so it has to be closed through the host;
    // otherwise an empty dark layer would stay over the screen.
    scene->close_all_dialogs();
    return nullptr;
  }
  // Bound only once the dialog hangs on the overlay, so a failed dialog never leaves listeners
  // behind.
  swallow_touches_below(dialog);
  return overlay;
}

platform::Node* show_dialog_ok(DialogHost* scene, const std::string& icon, const text_items& items, float aspect,
                               unsigned lines, std::function<void()> on_ok) {
  // Capturing by reference and moving on_ok out of the capture work because `make` is called at
  // most once, before show_modal_dialog returns. A version that kept `make` for later would need
  // copies.
  return show_modal_dialog(scene, kShade, kOkPlace, kLargeScreenPlace, [&](const node_area& area) {
    return Dialog_OK::create_dialog(area, icon, items, aspect, lines, std::move(on_ok));
  });
}

platform::Node* show_dialog_ok(DialogHost* scene, const std::string& icon, const char32_t* text, float aspect,
                               unsigned lines, std::function<void()> on_ok) {
  return show_dialog_ok(scene, icon, plain_text(text), aspect, lines, std::move(on_ok));
}

platform::Node* show_dialog_y_n(DialogHost* scene, const std::string& icon, const text_items& items, float aspect,
                                unsigned lines, std::function<void()> on_yes, std::function<void()> on_no) {
  // As in show_dialog_ok, the captured callbacks are moved away by the single call of `make`.
  return show_modal_dialog(scene, kShade, kYesNoPlace, kLargeScreenPlace, [&](const node_area& area) {
    return Dialog_Y_N::create_dialog(area, icon, items, aspect, lines, std::move(on_yes), std::move(on_no));
  });
}

platform::Node* show_dialog_y_n(DialogHost* scene, const std::string& icon, const char32_t* text, float aspect,
                                unsigned lines, std::function<void()> on_yes, std::function<void()> on_no) {
  return show_dialog_y_n(scene, icon, plain_text(text), aspect, lines, std::move(on_yes), std::move(on_no));
}
