/*
 * Builds the two dialogs of the rating invitation and puts each into a modal overlay. A show
 * function hands show_modal_dialog a builder, which creates the dialog; its init sets the shape
 * and panel first, then adds the picture, the text and the buttons, placed as fractions of the
 * dialog. The three answers travel as std::function values: the first dialog runs on_never itself
 * and passes copies of all three to the second one when "yes" is pressed. A missing panel or
 * button square makes init fail, while a missing picture or text is tolerated.
 */
#include "service_screens/rate_dialogs.h"

#include <string>

#include "platform/base/create.h"
#include "service_screens/rate_offer.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/hint_desk_bkg.h"
#include "ui/localized_text.h"
#include "ui/sprite_with_hue.h"

namespace {

// Black at alpha 241 of 255, so the scene behind a dialog is almost hidden.
const platform::Color4B kShade(0, 0, 0, 241);
constexpr modal_place kPlace{0.5f, 0.55f, 0.9f, 0.7f};
constexpr modal_place kLargeScreenPlace{0.5f, 0.55f, 0.64f, 0.48f};
constexpr float kAspect = 0.9f;
const platform::Color4B kPanelColour(0, 211, 239, 95);
// Share of a button's height its text may take: a button 50 high leaves 34 for the label.
constexpr float kButtonTextHeight = 0.68f;
constexpr unsigned kPressedSound = 1;

// What differs between buttons: the base of the node names, the text, and the tint. Both squares
// share the hue; coeff applies to the normal one and pressed_coeff to the pressed one.
struct button_look {
  const char* name;
  unsigned text_id;
  float hue, coeff, pressed_coeff;
};

using hit_rule = ButtonListener::HitRect;

// A hit rectangle reaching beyond the box: left by `left`, down by `down`,
// `w` and `h` times as wide and high, all in the box's width and height.
hit_rule reach(float left, float down, float w, float h) {
  // For a box 100 wide and 20 high at (0, 0), reach(0.2f, 1, 1.4f, 3) gives x from -20 to 120 and
  // y from -20 to 40. To keep the margins equal on both sides, w must be 1 + 2 * left and h must
  // be 1 + 2 * down. The factors are captured by value because the rule outlives this call.
  return [=](const platform::Rect& box) {
    return platform::Rect(box.origin.x - left * box.size.width, box.origin.y - down * box.size.height,
                          w * box.size.width, h * box.size.height);
  };
}

NinePatchWithHue* add_square(platform::Node* dialog, const node_area& area, float caps, float hue, float coeff,
                             bool visible) {
  // The one `caps` value serves both cap arguments. The result is null when the node could not be
  // made, and the callers check for that.
  auto* square = add_nine_patch<NinePatchWithHue>(dialog, "blue_square.png", ss_stretch, area, visible, caps, caps);
  if (square) {
    square->hue = hue;
    square->coeff = coeff;
    // Setting hue and coeff only changes the fields; the matrix has to be recomputed afterwards
    // for the tint to follow them.
    square->updateColorMatrix();
  }
  return square;
}

// The two squares, the button over them and its text, all named after it.
bool add_button(platform::Node* dialog, const button_look& look, const node_area& area, rate_answer action,
                hit_rule hit) {
  // Both squares cover the same area. Only the normal one starts visible; the pressed one is added
  // hidden and handed to the button as its other look.
  NinePatchWithHue* normal = add_square(dialog, area, 0, look.hue, look.coeff, true);
  NinePatchWithHue* pressed = add_square(dialog, area, 0.33f, look.hue, look.pressed_coeff, false);
  // A button needs both looks, so one missing square fails the button and, through init, the whole
  // dialog.
  if (!normal || !pressed) return false;
  normal->setName(look.name);
  pressed->setName(std::string(look.name) + "_pressed");
  make_one_state_button(normal, pressed, std::move(action), kPressedSound, false, {}, std::move(hit));
  node_area text_area = area;
  // Only the copy shrinks; the squares and the hit rectangle keep the full area.
  text_area.size.height *= kButtonTextHeight;
  // The label is optional: without it the button still works and true is returned.
  if (auto* text = add_label(dialog, localized_utf8(look.text_id), 1, platform::Color4B::WHITE, text_area,
                             platform::TextAlignment::Center, 1))
    text->setName(std::string(look.name) + "_text");
  return true;
}

// The shape and the panel both dialogs stand on.
bool add_panel(platform::Node* dialog, const node_area& area) {
  // The dialog gets its shape before `whole` is measured from it. The areas that init builds later
  // depend on this too, so add_panel has to stay the first step that adds anything.
  fit_area_with_aspect(dialog, area, kAspect);
  node_area whole(dialog, 0.5f, 0.5f, 1, 1);
  auto* panel = add_node(dialog, HintDeskBkg::create_hint_desk(whole, kPanelColour), ss_fit, whole, true);
  if (panel) panel->setName("HintDeskBkg");
  return panel;
}

// The name is set only when the sprite exists; a missing frame leaves the dialog without the
// picture but does not fail it.
void add_picture(platform::Node* dialog, const char* name, const char* frame, const node_area& area) {
  if (auto* picture = add_sprite(dialog, frame, ss_fit, area, true)) picture->setName(name);
}

// `lines` is the line limit handed to add_label: 4 for the question, 5 for the longer request.
void add_text(platform::Node* dialog, const char* name, unsigned text_id, const node_area& area, unsigned lines) {
  if (auto* label = add_label(dialog, localized_utf8(text_id), 0, platform::Color4B::WHITE, area,
                              platform::TextAlignment::Center, lines))
    label->setName(name);
}

// Runs `answer` when there is one; kept as a copy, so the answer may close
// the dialog whose button holds it.
rate_answer if_set(rate_answer answer) {
  return [answer = std::move(answer)] {
    rate_answer run = answer;
    // Calling an empty std::function would throw, so a button without an answer simply does
    // nothing.
    if (run) run();
  };
}

}  // namespace

RateDialogStart* RateDialogStart::create_dialog(DialogHost* scene, const node_area& area, rate_answer on_rate,
                                                rate_answer on_later, rate_answer on_never) {
  return platform::createAndInit<RateDialogStart>(scene, area, std::move(on_rate), std::move(on_later),
                                                  std::move(on_never));
}

// Here on_later is only carried along for the second dialog; no button of this one runs it.
bool RateDialogStart::init(DialogHost* scene, const node_area& area, rate_answer on_rate, rate_answer on_later,
                           rate_answer on_never) {
  if (!platform::Node::init()) return false;
  setName("RateDialogStart");
  if (!add_panel(this, area)) return false;
  add_picture(this, "alien", "hint_alien.png", node_area(this, 0.5f, 0.75f, 0.2f, 0.3f));
  add_text(this, "question", GE_STR_RATE_QUESTION, node_area(this, 0.5f, 0.48f, 1, 0.46f), 4);
  // The answers are captured by copy, not moved, because on_never is still needed below for the
  // "no" button.
  auto yes = [scene, on_rate, on_later, on_never] {
    // Copies: closing the dialog drops this button and its action.
    DialogHost* host = scene;
    rate_answer rate = on_rate, later = on_later, never = on_never;
    // Closing comes before showing: in the other order close_all_dialogs would take the new dialog
    // down as well.
    host->close_all_dialogs();
    show_dialog_rate_2(host, std::move(rate), std::move(later), std::move(never));
  };
  // The touch area grows by 0.2 of the button's width on each side and by its full height above
  // and below.
  hit_rule hit = reach(0.2f, 1, 1.4f, 3);
  // "yes" uses the host unchecked, so a null scene has to fail here. The && chain also stops at
  // the first button that cannot be made.
  return scene && add_button(this, {"yes", GE_STR_YES, 5.0f, 0.8f, 0.5f}, node_area(this, 0.7f, 0.25f, 0.3f, 0.15f),
                             yes, hit) &&
         add_button(this, {"no", GE_STR_NO, 2.9f, 0.8f, 0.5f}, node_area(this, 0.3f, 0.25f, 0.3f, 0.15f),
                    if_set(std::move(on_never)), hit);
}

RateDialog* RateDialog::create_dialog(DialogHost* scene, const node_area& area, rate_answer on_rate,
                                      rate_answer on_later, rate_answer on_never) {
  return platform::createAndInit<RateDialog>(scene, area, std::move(on_rate), std::move(on_later),
                                             std::move(on_never));
}

// The host is not used: the buttons only run the answers, and closing the dialog is left to those.
bool RateDialog::init(DialogHost*, const node_area& area, rate_answer on_rate_, rate_answer on_later_,
                      rate_answer on_never_) {
  if (!platform::Node::init()) return false;
  // The members keep the answers, while each button below receives its own copy through if_set.
  on_rate = std::move(on_rate_);
  on_never = std::move(on_never_);
  on_later = std::move(on_later_);
  setName("RateDialog");
  if (!add_panel(this, area)) return false;
  add_picture(this, "planet", "green_planet.png", node_area(this, 0.5f, 0.84f, 0.12f, 0.12f));
  add_text(this, "request", GE_STR_RATE_SUPPORT, node_area(this, 0.5f, 0.67f, 0.8f, 0.3f), 5);
  hit_rule hit = reach(0.5f, 0.3f, 2, 1.6f);
  // The buttons stand from top to bottom at heights 0.45, 0.3 and 0.15. With this hit rule each
  // reacts over twice its width and 1.6 times its height, centred on the square.
  return add_button(this, {"rate", GE_STR_RATE, 5.0f, 0.8f, 0.5f}, node_area(this, 0.5f, 0.45f, 0.7f, 0.1f),
                    if_set(on_rate), hit) &&
         add_button(this, {"later", GE_STR_LATER, 0.0f, 0.9f, 0.3f}, node_area(this, 0.5f, 0.3f, 0.7f, 0.1f),
                    if_set(on_later), hit) &&
         add_button(this, {"no_thanks", GE_STR_NO_THANKS, 2.9f, 1.0f, 0.5f},
                    node_area(this, 0.5f, 0.15f, 0.7f, 0.1f), if_set(on_never), hit);
}

platform::Node* show_dialog_rate_2(DialogHost* scene, rate_answer on_rate, rate_answer on_later,
                                   rate_answer on_never) {
  // The builder refers to this function's parameters and moves them out, so it must run before
  // this call returns, and no more than once.
  platform::Node* overlay = show_modal_dialog(scene, kShade, kPlace, kLargeScreenPlace, [&](const node_area& area) {
    return RateDialog::create_dialog(scene, area, std::move(on_rate), std::move(on_later), std::move(on_never));
  });
  // Both show functions give the overlay the same name, so a lookup by name does not tell which
  // dialog is open.
  if (overlay) overlay->setName("overlay");
  return overlay;
}

platform::Node* show_dialog_rate(DialogHost* scene) {
  // The answers are made before the overlay and tied to the same scene that will hold the dialog,
  // since each of them closes that scene's dialogs.
  rate_answers answers = make_rate_answers(scene);
  platform::Node* overlay = show_modal_dialog(scene, kShade, kPlace, kLargeScreenPlace, [&](const node_area& area) {
    return RateDialogStart::create_dialog(scene, area, std::move(answers.on_rate), std::move(answers.on_later),
                                          std::move(answers.on_never));
  });
  if (overlay) overlay->setName("overlay");
  return overlay;
}
