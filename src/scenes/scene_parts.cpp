/*
 * Small wrappers that let the scene scripts build areas from ready sizes and chain calls and
 * pauses.
 */
#include "scenes/scene_parts.h"

#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"

node_area area_at(const platform::Node* parent, const platform::Vec2& centre, const platform::Size& size) {
  // The zero fractions are placeholders; position and size are overwritten with the given values.
  node_area area(parent, 0, 0, 0, 0);
  area.position = centre;
  area.size = size;
  return area;
}

platform::FiniteTimeAction* at_once(std::function<void()> step) { return platform::CallFunc::create(std::move(step)); }

platform::FiniteTimeAction* pause_for(float seconds) { return platform::DelayTime::create(seconds); }
