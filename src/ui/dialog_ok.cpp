/*
 * Assembles the notice by handing this node to the shared dialog parts in turn. The node must be
 * fitted to its area first, because the box, button and message all measure themselves against its
 * content size.
 */
#include "ui/dialog_ok.h"

#include "platform/base/create.h"
#include "text/localized_strings.h"
#include "ui/dialog_parts.h"
#include "ui/message_box_colours.h"

Dialog_OK* Dialog_OK::create_dialog(const node_area& area, const std::string& icon, const text_items& items,
                                    float aspect, unsigned lines, std::function<void()> on_ok) {
  return platform::createAndInit<Dialog_OK>(area, icon, items, aspect, lines, std::move(on_ok));
}

bool Dialog_OK::init(const node_area& area, const std::string& icon_frame, const text_items& items, float aspect,
                     unsigned lines, std::function<void()> on_ok) {
  if (!platform::Node::init()) return false;
  setName("Dialog_OK");
  fit_area_with_aspect(this, area, aspect);
  // The parameter is called icon_frame here so that `icon` means the member, which stays null when
  // the sprite cannot be made.
  if (!add_dialog_box(this, icon_frame, &icon)) return false;
  node_area button_area(this, 0.5f, 0.13f, 0.35f, 0.25f, 0.5f, 0.5f);
  if (!add_dialog_button(this, "ok", button_area, ok_button_colour(current_design()), GE_STR_OK, std::move(on_ok))) {
    return false;
  }
  add_dialog_message(this, items, button_area, lines);
  return true;
}

// Works on the current scale, so two calls with 2 enlarge the icon four times.
void Dialog_OK::increase_icon(float factor) {
  if (icon) icon->setScale(icon->getScale() * factor);
}
