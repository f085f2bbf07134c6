#pragma once
// The question: a message box with an icon on its band, a message, a green
// Yes button on the right and a red No button on the left. It never closes
// itself: the answers (run after the button's bounce) normally start with
// the scene's close_all_dialogs. Shown modally by show_dialog_y_n
// (dialogs.h).
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "ui/node_area.h"
#include "ui/text_item.h"

class Dialog_Y_N : public platform::Node {
 public:
  // As Dialog_OK::create_dialog, with two answers.
  static Dialog_Y_N* create_dialog(const node_area& area, const std::string& icon, const text_items& items,
                                   float aspect, unsigned lines, std::function<void()> on_yes,
                                   std::function<void()> on_no);

  using platform::Node::init;
  virtual bool init(const node_area& area, const std::string& icon, const text_items& items, float aspect,
                    unsigned lines, std::function<void()> on_yes, std::function<void()> on_no);
};
