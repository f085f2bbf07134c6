#pragma once
// The notice: a message box with an icon on its band, a message and one OK
// button in the design's colour. It never closes itself: `on_ok` (run
// after the button's bounce) normally starts with the scene's
// close_all_dialogs. Shown modally by show_dialog_ok (dialogs.h).
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "ui/node_area.h"
#include "ui/text_item.h"

class Dialog_OK : public platform::Node {
 public:
  // `icon` a frame name; `aspect` the dialog's height ÷ width inside the
  // area; `lines` the lines the message area holds. Autoreleased; nullptr
  // when the set-up fails.
  static Dialog_OK* create_dialog(const node_area& area, const std::string& icon, const text_items& items, float aspect,
                                  unsigned lines, std::function<void()> on_ok);

  using platform::Node::init;
  virtual bool init(const node_area& area, const std::string& icon, const text_items& items, float aspect,
                    unsigned lines, std::function<void()> on_ok);
  // Multiplies the icon's scale (callers enlarge it 2x right after showing).
  virtual void increase_icon(float factor);

  platform::Sprite* get_icon() const { return icon; }

 private:
  platform::Sprite* icon = nullptr;  // a child of the box
};
