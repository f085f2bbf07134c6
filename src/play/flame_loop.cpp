/*
 * Collects the flame's three frames from the sprite frame cache and wraps them in an endless
 * animation, one round taking 0.24 s.
 */
#include "play/flame_loop.h"

#include <string>
#include <vector>

#include "base/registry.h"
#include "platform/actions/animate.h"
#include "platform/actions/repeat.h"
#include "platform/resources/sprite_frame_cache.h"

platform::Action* make_flame_loop() {
  std::vector<platform::Ref*> frames;
  for (const char* name : {"flame_1.png", "flame_2.png", "flame_3.png"}) {
    platform::SpriteFrame* frame = platform::SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
      game_log(std::string("flame: no frame ") + name);
      return nullptr;
    }
    frames.push_back(frame);
  }
  platform::Animation* animation = platform::Animation::create(frames, kFlameFrameSeconds);
  // Tested before Animate is given it, so callers must expect null here as well as for a missing
  // frame.
  if (!animation) return nullptr;
  return platform::RepeatForever::create(platform::Animate::create(animation));
}
