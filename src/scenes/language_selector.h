#pragma once
// The small modal list of the game's languages, shown over the settings
// screen from its language row: one row per language from the bottom up
// (Russian lowest), the current one in the design's deep colour, the others
// white. Tapping the current language runs on_close, another one
// on_select(that language); the selector itself changes nothing and never
// closes itself. It has no close control: the back key closes it as the
// screen's open dialog.
//
// Names: "LanguageSelector", "LanguageSelector/background",
// "LanguageSelector/ru", "LanguageSelector/en" (by locale name).
#include <functional>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "base/locales.h"
#include "platform/scene/node.h"
#include "ui/node_area.h"

class LanguageSelector : public platform::Node {
 public:
  using OnSelect = std::function<void(GameLocales)>;
  using OnClose = std::function<void()>;

  // Autoreleased; null when the set-up fails.
  static LanguageSelector* create_dialog(const node_area& area, const std::vector<GameLocales>& locales,
                                         GameLocales current, OnSelect on_select, OnClose on_close);
  // String 14 read in `locale`: "РУС", "ENG".
  static std::string get_locale_display_name(GameLocales locale);

  using platform::Node::init;
  virtual bool init(const node_area& area, const std::vector<GameLocales>& locales, GameLocales current,
                    OnSelect on_select, OnClose on_close);
};

// Shows the selector over `scene` on a darkened full-screen overlay that
// swallows every touch, as the scene's open dialog; returns the overlay,
// or null (logged) when it cannot be made.
platform::Node* show_language_selector(GameScene* scene, const std::vector<GameLocales>& locales, GameLocales current,
                                       LanguageSelector::OnSelect on_select, LanguageSelector::OnClose on_close);
