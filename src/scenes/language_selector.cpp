/*
 * Builds a small modal list with one text row per language and hands the player's tap back through
 * callbacks. show_language_selector sizes the panel from the number of languages and lets the
 * dialog helper build it through create_dialog, whose init lays out the background and the rows.
 * The rows hold their own copies of the callbacks, so a tap needs nothing from the call that built
 * the list.
 */
#include "scenes/language_selector.h"

#include "base/registry.h"
#include "platform/base/create.h"
#include "text/game_string_manager.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/design_colours.h"
#include "ui/message_box_colours.h"
#include "ui/dialogs.h"
#include "ui/to_utf8.h"

namespace {

constexpr unsigned kPressedSound = 1;
constexpr platform::Color4B kShade(0, 0, 0, 112);
constexpr float kBackgroundCoeff = 0.3f;

}  // namespace

LanguageSelector* LanguageSelector::create_dialog(const node_area& area, const std::vector<GameLocales>& locales,
                                                  GameLocales current, OnSelect on_select, OnClose on_close) {
  return platform::createAndInit<LanguageSelector>(area, locales, current, std::move(on_select), std::move(on_close));
}

std::string LanguageSelector::get_locale_display_name(GameLocales locale) {
  GameStringManager* strings = get_string_manager();
  return strings ? to_utf8(strings->get_localized_string(GE_STR_LANGUAGE_CODE_SELECTOR, locale)) : "";
}

bool LanguageSelector::init(const node_area& area, const std::vector<GameLocales>& locales, GameLocales current,
                            OnSelect on_select, OnClose on_close) {
  if (!platform::Node::init()) return false;
  setName("LanguageSelector");
  // The aspect is the area's own height over width, so the node takes the area's proportions
  // unchanged.
  fit_area_with_aspect(this, area, area.size.height / area.size.width);
  auto* background = add_nine_patch<NinePatchWithHue>(this, "blue_square.png", ss_stretch,
                                                      node_area(this, 0.5f, 0.5f, 1.0f, 1.0f), true, 0, 0);
  if (!background) return false;
  background->setName("background");
  background->hue = 0;
  background->coeff = kBackgroundCoeff;
  background->updateColorMatrix();

  unsigned design = current_design();
  // One share more than there are rows leaves equal margins: two languages sit at 1/3 and 2/3 of
  // the height, each 0.7/3 high. An empty list gives just the background.
  float rows = float(locales.size() + 1);
  for (std::size_t m = 0; m < locales.size(); ++m) {
    GameLocales locale = locales[m];
    bool is_current = locale == current;
    auto* row = add_label(this, get_locale_display_name(locale), 1,
                          is_current ? design_deep_colour(design) : platform::Color4B::WHITE,
                          node_area(this, 0.5f, float(m + 1) / rows, 1.0f, 0.7f / rows),
                          platform::TextAlignment::Center, 1);
    if (!row) return false;
    row->setName(get_locale_name(locale));
    // is_current is fixed when the row is built. An empty callback makes the tap do nothing.
    make_one_state_text_button(row, design_light_colour(design), [is_current, locale, on_select, on_close] {
      if (is_current) {
        if (on_close) on_close();
      } else if (on_select) {
        on_select(locale);
      }
    }, kPressedSound);
  }
  return true;
}

platform::Node* show_language_selector(GameScene* scene, const std::vector<GameLocales>& locales, GameLocales current,
                                       LanguageSelector::OnSelect on_select, LanguageSelector::OnClose on_close) {
  // The height grows with the list, so a row's share stays at 0.1: two languages give 0.3 split in
  // three.
  modal_place place{0.5f, 0.5f, 0.4f, 0.1f * float(locales.size() + 1)};
  // The builder captures by reference, so it may run only before this function returns.
  return show_modal_dialog(scene, kShade, place, place, [&](const node_area& area) -> platform::Node* {
    return LanguageSelector::create_dialog(area, locales, current, on_select, on_close);
  });
}
