/*
 * Builds a screen of store-link icons that doubles as the exit screen, the stored callback
 * deciding which one it is. Both factories end in init(), which lays out the top panel, the header
 * and then the games. On entry a set callback starts the exit timer; an empty one leads to the
 * achievement listener and the visits check instead.
 */
#include "scenes/other_games_scene.h"

#include <new>
#include <vector>

#include "base/registry.h"
#include "managers/game_log_manager.h"
#include "platform/runtime/device.h"
#include "scenes/notice_listener.h"
#include "scenes/scene_top_panel.h"
#include "text/game_string_manager.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/localized_text.h"

namespace {

constexpr unsigned kPressedSound = 1;
constexpr const char* kExitTimer = "do_exit";

struct other_game {
  std::string link;
  const char* icon;
  ge_localized_strings title;
};

// Without a string manager the list is empty, which add_games() treats like having no links at
// all.
std::vector<other_game> offered_games() {
  GameStringManager* strings = get_string_manager();
  if (!strings) return {};
  std::vector<other_game> games;
  // The loop variable is a copy because the elements of a braced list are const; the copy can then
  // be moved from.
  for (other_game game : {other_game{strings->getGame1MarketLink(), "og_quorbel1.png", GE_STR_OTHER_GAME_1_TITLE},
                          other_game{strings->getGame2MarketLink(), "og_quorbel2.png", GE_STR_OTHER_GAME_2_TITLE}}) {
    if (!game.link.empty()) games.push_back(std::move(game));
  }
  return games;
}

}  // namespace

OtherGamesScene* OtherGamesScene::create() { return create_scene_for_exit({}); }

OtherGamesScene* OtherGamesScene::create_scene_for_exit(std::function<void()> on_exit) {
  return created_scene(new (std::nothrow) OtherGamesScene(),
                       [&](OtherGamesScene* scene) { return scene->init(std::move(on_exit)); });
}

OtherGamesScene::OtherGamesScene() : GameScene(kFrameRate) {}

// The panel comes before the header, which is placed and sized from the panel's corner pieces.
bool OtherGamesScene::init(std::function<void()> on_exit) {
  if (!GameScene::init({})) return false;
  scene_top_panel top;
  if (!add_scene_top_panel(this, {"games_bw.png", 0.48f, 0.48f}, top)) return false;
  back_circle = top.back_circle;
  header_label = add_scene_header(this, top, localized_utf8(GE_STR_MORE_GAMES_HEADER), 0.036f);
  if (!header_label) return false;
  exit_callback = std::move(on_exit);
  return add_games();
}

bool OtherGamesScene::add_games() {
  std::vector<other_game> games = offered_games();
  if (games.empty()) {
    auto* soon = add_label(this, localized_utf8(GE_STR_COMING_SOON), 0, platform::Color4B::WHITE,
                           node_area(this, 0.5f, 0.5f, 1.0f, 0.1f), platform::TextAlignment::Center, 1);
    if (!soon) return false;
    soon->setName("coming_soon");
    return true;
  }
  // Heights count from the bottom, each icon 0.04 below its step: two games give a step of 0.333
  // and centres at about 0.293 and 0.627, so the first one is the lower.
  float step = 1.0f / float(games.size() + 1);
  for (std::size_t k = 0; k < games.size(); ++k) {
    const other_game& game = games[k];
    auto* icon = add_sprite(this, game.icon, ss_fit, node_area(this, 0.5f, float(k + 1) * step - 0.04f, 0.23f, 0.23f),
                            true);
    if (!icon) return false;
    icon->setName("game_" + std::to_string(k + 1));
    // The title is a child of the icon, so its fractions are of the icon: centred below the bottom
    // edge and up to twice as wide.
    auto* title = add_label(icon, localized_utf8(game.title), 1, platform::Color4B::WHITE,
                            node_area(icon, 0.5f, -0.14f, 2.0f, 0.18f), platform::TextAlignment::Center, 1);
    if (!title) return false;
    title->setName("title");
    // The handler owns a copy of the link, because `games` is gone once this method returns.
    make_one_state_increasing_button(icon, [this, link = game.link] { open_game(link); }, kPressedSound, false);
  }
  return true;
}

void OtherGamesScene::open_game(const std::string& link) {
  if (GameLogManager* log = get_log_manager()) log->LogEvent("other_games", {{"url", link}});
  platform::Device::openURL(link);
}

void OtherGamesScene::update_locale() { header_label->setString(localized_utf8(GE_STR_MORE_GAMES_HEADER)); }

void OtherGamesScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  if (exit_callback) {
    // Entering again while the timer is pending neither restarts the delay nor adds a second exit.
    if (isScheduled(kExitTimer)) return;
    schedule(
        [this](float) {
          unschedule(kExitTimer);
          // The exit may end this scene and its member with it; the local copy keeps the callable
          // alive while it runs.
          std::function<void()> exit = exit_callback;
          exit();
        },
        kExitTimer, kExitDelay);
    return;
  }
  install_notice_listener(this);
  unlock_if_all_scenes_visited();
}

void OtherGamesScene::onStopRunningScene() {
  remove_notice_listener();
  GameScene::onStopRunningScene();
}
