#pragma once
// The about screen (scene 3): under the corner bar, a light-blue box with
// the game's title in the design's deep colour darkened, the rules of the
// game, a line naming the maker and a link to the maker's site for the
// current language, opened through the platform's URL opener (the address
// is a constant of outside_links.h); two planets below.
//
// Names: "box", "title", "rules", "maker", "link", "planet4",
// "green_planet", and the corner bar of scene_top_panel.h.
#include <string>

#include "app/game_scene.h"
#include "platform/scene/label.h"

class AboutScene : public GameScene {
 public:
  static constexpr int kFrameRate = 10;
  static constexpr const char* kMakerName = "Starloom Studio";

  // Autoreleased; null when the set-up fails (no engine, a missing picture).
  static AboutScene* create();
  AboutScene();

  int getID() const override { return 3; }
  // The header and the link in the new language.
  void update_locale() override;
  void update_after_gift(int) override {}
  void onBecameRunningScene() override;
  void onStopRunningScene() override;

  // The address of the maker's site in the current language, and as the
  // link shows it (without its scheme and its last slash).
  static std::string maker_site();
  static std::string maker_site_shown();

 private:
  bool set_up();
  bool add_box_contents(const node_area& box);

  platform::Label* header_label = nullptr;
  platform::Label* link_label = nullptr;
  float link_scale = 1;  // the link's scale as placed, and the width it may take
  float link_width = 0;
  platform::Sprite* back_circle = nullptr;
};
