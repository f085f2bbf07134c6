#include "scenes/scene_parts.h"

#include "base/registry.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "storage/db.h"
#include "storage/store_guard.h"

node_area area_at(const platform::Node* parent, const platform::Vec2& centre, const platform::Size& size) {
  node_area area(parent, 0, 0, 0, 0);
  area.position = centre;
  area.size = size;
  return area;
}

unsigned icon_design() {
  DB* store = get_db_manager();
  int design = store ? guarded_or("getLayoutIdx", 4, [&] { return store->getLayoutIdx(); }) : 4;
  return design < 0 || design >= 4 ? 4u : unsigned(design);
}

platform::FiniteTimeAction* at_once(std::function<void()> step) { return platform::CallFunc::create(std::move(step)); }

platform::FiniteTimeAction* pause_for(float seconds) { return platform::DelayTime::create(seconds); }
