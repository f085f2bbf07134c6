/*
 * Assembles the question from the same parts as the notice, but with two buttons in fixed colours
 * that do not follow the player's design. The node is fitted to its area before anything is added,
 * because the parts take their places from its size.
 */
#include "ui/dialog_y_n.h"

#include "platform/base/create.h"
#include "text/localized_strings.h"
#include "ui/dialog_parts.h"

namespace {

const platform::Color4F kYesColour(platform::Color4B(0, 154, 119, 255));
const platform::Color4F kNoColour(platform::Color4B(166, 38, 101, 255));

}  // namespace

Dialog_Y_N* Dialog_Y_N::create_dialog(const node_area& area, const std::string& icon, const text_items& items,
                                      float aspect, unsigned lines, std::function<void()> on_yes,
                                      std::function<void()> on_no) {
  return platform::createAndInit<Dialog_Y_N>(area, icon, items, aspect, lines, std::move(on_yes), std::move(on_no));
}

bool Dialog_Y_N::init(const node_area& area, const std::string& icon, const text_items& items, float aspect,
                      unsigned lines, std::function<void()> on_yes, std::function<void()> on_no) {
  if (!platform::Node::init()) return false;
  setName("Dialog_Y_N");
  fit_area_with_aspect(this, area, aspect);
  // No caller needs the icon afterwards, so its pointer is not asked for.
  if (!add_dialog_box(this, icon, nullptr)) return false;
  // The areas span 0.525 to 0.875 and 0.125 to 0.475 of the width, which leaves a gap of 0.05
  // between the two answers.
  node_area yes_area(this, 0.7f, 0.14f, 0.35f, 0.25f, 0.5f, 0.5f);
  node_area no_area(this, 0.3f, 0.14f, 0.35f, 0.25f, 0.5f, 0.5f);
  if (!add_dialog_button(this, "yes", yes_area, kYesColour, GE_STR_YES, std::move(on_yes)) ||
      !add_dialog_button(this, "no", no_area, kNoColour, GE_STR_NO, std::move(on_no))) {
    return false;
  }
  // Either area would do here: both have the same height and vertical centre, and the message uses
  // nothing else of them.
  add_dialog_message(this, items, yes_area, lines);
  return true;
}
