#include "scenes/bonus_scenes_fixture.h"

#include <functional>

#include "app/game_scene_manager.h"
#include "app/scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/key_code.h"
#include "platform/scene/label.h"
#include "services/game_services_manager.h"
#include "startup/scene_table.h"

namespace bonus_test {

namespace {

int g_menu_builds = 0;

// The main menu's place in the history, without the menu's own checks.
class MenuStandIn : public GameScene {
 public:
  static BaseScene* create() {
    // A menu whose init() fails is released and not counted, so the count covers only the menus
    // handed on.
    auto* menu = new MenuStandIn();
    if (!menu->init({})) {
      menu->release();
      return nullptr;
    }
    ++g_menu_builds;
    menu->autorelease();
    return menu;
  }
  MenuStandIn() : GameScene(60) {}
  int getID() const override { return GE_MAIN_MENU_SCENE; }
  void update_locale() override {}
  void update_after_gift(int) override {}
};

// Walks depth first, a label before its own children; root itself is not visited. The visitor must
// not add or remove nodes during the walk.
void for_each_label(platform::Node* root, const std::function<void(platform::Label&)>& visit) {
  for (platform::Node* child : root->getChildren()) {
    if (auto* label = dynamic_cast<platform::Label*>(child)) visit(*label);
    for_each_label(child, visit);
  }
}

}  // namespace

void BonusScenesTest::SetUp() {
  WholeGameTest::SetUp();
  host_.int_answer = 1;
  g_menu_builds = 0;
}

void BonusScenesTest::start() {
  GameSceneTable table = game_scene_table();
  table.rows[GE_MAIN_MENU_SCENE].creator = &MenuStandIn::create;
  ManagerFactories factories = factories_;
  // The lambda keeps its own copy of the table, so it stays usable after start() returns, and
  // factories_ is left as the test set it.
  factories.scenes = [table] { return GameSceneManager::create(table); };
  start_at_menu(factories);
}

void BonusScenesTest::open(int id) {
  get_scene_manager()->SwitchSceneForward(id);
  director().step(0);
  // A failed ASSERT ends this helper only; the calling test runs on.
  ASSERT_EQ(shown_id(), id);
}

void BonusScenesTest::tap(const std::string& path) {
  platform::Node* target = node(path);
  ASSERT_NE(target, nullptr) << path;
  director().getEventDispatcher()->injectTap(world_centre(target));
  advance(0.1f);
}

void BonusScenesTest::tap_in_dialog(const std::string& path) {
  GameScene* shown = screen();
  ASSERT_TRUE(shown && shown->get_dialog()) << "no dialog for " << path;
  platform::Node* target = find(shown->get_dialog(), path);
  ASSERT_NE(target, nullptr) << path;
  tap_at(world_centre(target));
}

void BonusScenesTest::tap_at(platform::Vec2 point) {
  director().getEventDispatcher()->injectTap(point);
  advance(0.1f);
}

void BonusScenesTest::tap_dialog_button(const std::string& text) {
  GameScene* shown = screen();
  ASSERT_TRUE(shown && shown->get_dialog()) << "no dialog for " << text;
  platform::Node* button = nullptr;
  for_each_label(shown->get_dialog(), [&](platform::Label& label) {
    // Keeps the first label whose whole text matches and taps its parent, since the label is a
    // child of the button.
    if (!button && label.getString() == text) button = label.getParent();
  });
  ASSERT_NE(button, nullptr) << text;
  director().getEventDispatcher()->injectTap(world_centre(button));
  advance(0.1f);
}

void BonusScenesTest::press_back() {
  director().getEventDispatcher()->injectKeyPressed(platform::kKeyBack);
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyBack);
  director().step(0);
}

std::string BonusScenesTest::dialog_text() const {
  GameScene* shown = screen();
  if (!shown || !shown->get_dialog()) return "";
  std::string text;
  // Puts a space after each text, the last included: labels "Yes" and "No" give "Yes No ".
  for_each_label(shown->get_dialog(), [&](platform::Label& label) { text += label.getString() + " "; });
  return text;
}

GameScene* BonusScenesTest::screen() const { return dynamic_cast<GameScene*>(get_running_screen()); }

platform::Node* BonusScenesTest::node(const std::string& path) const {
  GameScene* shown = screen();
  // Null also when the running screen is not a GameScene, so callers check before use.
  return shown ? find(shown, path) : nullptr;
}

bool BonusScenesTest::unlocked(std::size_t achievement) const {
  return get_services_manager()->is_achievement_unlocked(achievement);
}

DB& BonusScenesTest::store() const { return *get_db_manager(); }

GameEngine& BonusScenesTest::engine() const { return *get_game_engine(); }

int BonusScenesTest::menu_builds() const { return g_menu_builds; }

}  // namespace bonus_test
