/*
 * Shows an unlocked achievement as a panel that slides across the top of a scene. show_achievement
 * puts a full-size overlay into the scene as its open dialog, builds the panel on it, and then
 * starts the slide and listens for a touch. Both ways of ending share one close function and one
 * flag. The overlay has its own type, which lets the two queries at the end tell a notice from
 * other dialogs.
 */
#include "service_screens/achievements_dialog.h"

#include <memory>
#include <string>

#include "app/spritesheets.h"
#include "base/registry.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/sequence.h"
#include "platform/base/create.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/touch_listener.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "service_screens/dialog_texts.h"
#include "services/achievements.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/localized_text.h"

namespace {

constexpr float kPanelAspect = 0.26f;
// Out of 255, so the scene shows through the panel a little.
constexpr uint8_t kPanelOpacity = 200;
const platform::Color4B kBandColour(40, 168, 83, 255);
const platform::Color4B kOverlayFill(0, 0, 0, 241);
constexpr float kTextWidth = 0.72f;
// More than 1, so that the whole panel is out of sight: with the centre moved from 0.5 to 0.5 -
// 1.02 = -0.52, its right edge is at -0.02 at most.
constexpr float kOffScreen = 1.02f;  // of the panel area's width, either side
const char* const kNoticeName = "AchievementNotice";

// The notice's overlay: a node type of its own, so screens can tell it
// from their dialogs.
class NoticeOverlay : public platform::DrawNode {
 public:
  static NoticeOverlay* create() { return platform::createAndInit<NoticeOverlay>(2.0f); }
  using platform::DrawNode::init;
};

// Each part is added on its own, so one that cannot be made leaves the others in place. The
// title's area spans 0.295 to 0.485 of the height and the description's 0.115 to 0.285, so the two
// do not overlap.
void add_texts(AchievementsDialog* panel, std::size_t achievement) {
  if (auto* header = add_wrapped_label(panel, localized_utf8(GE_STR_ACHIEVEMENT_UNLOCKED), 1,
                                       platform::Color4B::WHITE, node_area(panel, 0.6f, 0.77f, 0.8f, 0.17f), 2))
    header->setName("header");
  // The picture's name is put together from the achievement's internal name, so renaming either
  // one loses the icon. show_achievement loads the sheets before it creates the panel.
  std::string icon = std::string("ach_") + achievement_internal_name(achievement) + ".png";
  if (auto* sprite = add_sprite(panel, icon, ss_fit, node_area(panel, 0.12f, 0.5f, 0.2f, 0.8f), true))
    sprite->setName("icon");
  // 0.72 wide rather than 0.8: centred at 0.64, a full line stays inside
  // the panel instead of running 4 % past its right edge.
  if (auto* title = add_wrapped_label(panel, localized_utf8(achievement_title_string(achievement)), 1,
                                      platform::Color4B::BLACK, node_area(panel, 0.64f, 0.39f, kTextWidth, 0.19f), 2))
    title->setName("title");
  if (auto* description =
          add_wrapped_label(panel, localized_utf8(achievement_description_string(achievement)), 0,
                            platform::Color4B::BLACK, node_area(panel, 0.64f, 0.2f, kTextWidth, 0.17f), 2))
    description->setName("description");
}

}  // namespace

AchievementsDialog* AchievementsDialog::create_dialog(const node_area& area, std::size_t achievement) {
  return platform::createAndInit<AchievementsDialog>(area, achievement);
}

bool AchievementsDialog::init(const node_area& area, std::size_t achievement) {
  if (!platform::Node::init()) return false;
  setName("AchievementsDialog");
  // Comes before the drawing and the texts, which take their sizes from this node.
  fit_area_with_aspect(this, area, kPanelAspect);
  auto* paint = platform::DrawNode::create();
  if (!paint) return false;
  paint->setName("panel");
  const platform::Size& size = getContentSize();
  paint->drawSolidRect({0, 0}, {size.width, size.height}, platform::Color4F(platform::Color4B::WHITE));
  // The band covers 0.24 to 0.94 of the width and 0.62 to 0.94 of the height. The icon's area ends
  // at 0.22, just left of it.
  platform::Vec2 band(0.24f * size.width, 0.62f * size.height);
  paint->drawSolidRect(band, band + platform::Vec2(0.7f * size.width, 0.32f * size.height),
                       platform::Color4F(kBandColour));
  // Set on the drawing and not on the dialog: the icon and the texts are its siblings, so this
  // does not fade them.
  paint->setOpacity(kPanelOpacity);
  addChild(paint);
  if (achievement < kAchievementsCount) add_texts(this, achievement);
  return true;
}

platform::Node* show_achievement(GameScene* scene, std::size_t achievement, std::function<void()> on_close) {
  if (!scene) {
    game_log("show_achievement: no scene to show the notice on");
    return nullptr;
  }
  load_achievement_spritesheets();
  NoticeOverlay* overlay = NoticeOverlay::create();
  if (!overlay) return nullptr;
  overlay->setName(kNoticeName);
  const platform::Size& size = scene->getContentSize();
  overlay->setContentSize(size);
  overlay->setAnchorPoint({0.5f, 0.5f});
  overlay->setPosition(size.width / 2, size.height / 2);
  overlay->drawSolidRect({0, 0}, {size.width, size.height}, platform::Color4F(kOverlayFill));
  // Makes the dark fill invisible, so the scene stays in view under the notice.
  overlay->setOpacity(0);
  // Done before the panel is made, so that the failure branch below can remove the overlay through
  // close_all_dialogs.
  scene->add_dialog(overlay);

  // The panel keeps its shape inside this area. On a 1000 x 2000 scene the area is 1000 x 380 and
  // the panel 1000 x 260, centred at y 1840.
  node_area area(overlay, 0.5f, 0.92f, 1.0f, 0.19f);
  AchievementsDialog* panel = add_node(overlay, AchievementsDialog::create_dialog(area, achievement), ss_fit, area, true);
  if (!panel) {
    game_log("show_achievement: the notice could not be made");
    scene->close_all_dialogs();
    return nullptr;
  }

  // Both the touch and the end of the slide end the notice; whichever
  // comes first does, and only while the notice is still the open dialog.
  auto closed = std::make_shared<bool>(false);
  auto close = [scene, overlay, closed, on_close = std::move(on_close)] {
    if (*closed || scene->get_dialog() != overlay) return;
    *closed = true;
    // A given on_close has to close the scene's dialog itself: the flag is already set, so close
    // does nothing on a later call.
    if (on_close) {
      on_close();
    } else {
      scene->close_all_dialogs();
    }
  };
  if (auto* listener = platform::TouchListener::create()) {
    listener->setSwallowTouches(true);
    // The slide stops at touch-down; the notice goes when the finger
    // lifts, so the touch stays claimed (and swallowed) until then.
    listener->onTouchBegan = [panel](platform::Touch*) {
      panel->stopAllActions();
      return true;
    };
    listener->onTouchEnded = [close](platform::Touch*) { close(); };
    // Touch-down has stopped the slide and with it the call at its end, so a cancelled touch must
    // close the notice too, or it would stay on the screen.
    listener->onTouchCancelled = [close](platform::Touch*) { close(); };
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
  }

  float shift = kOffScreen * area.size.width;
  // For an area 1000 wide centred at 500 the shift is 1020: the panel starts at x -520, rests at
  // 500 and leaves to 1520. Untouched, it closes after 1 + 4 + 1 = 6 seconds.
  panel->setPositionX(area.position.x - shift);
  panel->runAction(platform::Sequence::create(
      platform::MoveTo::create(kNoticeSlideSeconds, area.position), platform::DelayTime::create(kNoticeStaySeconds),
      platform::MoveTo::create(kNoticeSlideSeconds, {area.position.x + shift, area.position.y}),
      platform::CallFunc::create(close)));
  return overlay;
}

// The cast gives null for a null dialog as well, so no open dialog counts as no notice.
bool is_achievement_notice(const platform::Node* dialog) { return dynamic_cast<const NoticeOverlay*>(dialog); }

bool has_dialog_besides_notice(GameScene& scene) {
  return scene.has_openned_dialogs() && !is_achievement_notice(scene.get_dialog());
}
