#pragma once
// The pieces Dialog_OK and Dialog_Y_N are built from, for dialogs that
// share their look.
#include <functional>
#include <string>

#include "platform/base/color.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/sprite.h"
#include "ui/game_message_box.h"
#include "ui/node_area.h"
#include "ui/text_item.h"

// The blue box with the design's band over the whole dialog, and the band's
// icon (frame `icon`, white) fitted to the band's width and half its height.
// False when the box cannot be made; a missing icon only leaves it out.
bool add_dialog_box(platform::Node* dialog, const std::string& icon, platform::Sprite** icon_sprite);

// A drawn button: a solid rectangle in `colour` of aspect 0.32 inside
// `area`, a bouncing button (sound 1) running `on_click` if set, with the
// white text `text_id` of the current language centred on it. `name` is the
// button's node name for the driver's tree ("ok", "yes", "no").
platform::DrawNode* add_dialog_button(platform::Node* dialog, const char* name, const node_area& area,
                                      const platform::Color4F& colour, unsigned text_id,
                                      std::function<void()> on_click);

// The message in white between the band and the row of buttons in
// `buttons_area`, `lines` lines high.
void add_dialog_message(platform::Node* dialog, const text_items& items, const node_area& buttons_area, unsigned lines);
