// The play screen's dialogs on their own: the help confirmations, the
// extra-time offer and the thank-you strip.
#include <gtest/gtest.h>

#include "platform/scene/draw_node.h"

#include "base/registry.h"
#include "play/add_time_dialog.h"
#include "play/hint_dialogs.h"
#include "play/play_panels.h"
#include "play_fixture.h"

namespace {

class PlayDialogs : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // start() reads the word base when it opens the store, so the words have to be shipped before
    // it. fresh() calls SetUp() virtually, so this base is written again for each case of a table.
    ship_words({{"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE"}}});
  }
  template <class Dialog>
  Dialog* place(Dialog* dialog, const node_area& area) {
    EXPECT_NE(dialog, nullptr);
    add_node(scene, dialog, ss_fit, area, true);
    return dialog;
  }
  std::string text_of(platform::Node* dialog, const char* name) {
    auto* label = dynamic_cast<platform::Label*>(dialog->getChildByName(name));
    return label ? label->getString() : "<none>";
  }
  void tap_child(platform::Node* dialog, const char* name) {
    tap(dialog->getChildByName(name));
    step(0.2f);
  }
};

TEST_F(PlayDialogs, TheHelpConfirmationsShowTheirFixedCostAndCallTheirAnswers) {
  struct Case {
    GameLocales locale;
    int which;  // 0 letter, 1 skip, 2 remove
    const char* cost_line;
  } cases[] = {
      {GE_LOCALE_EN, 0, "cost: 15 crystalls"},
      {GE_LOCALE_EN, 1, "cost: 5 crystalls"},
      {GE_LOCALE_EN, 2, "cost: 30 crystalls"},
      {GE_LOCALE_RU, 0, "цена в кристаллах: 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost_line);
    fresh();
    ge_cur_locale = c.locale;
    // fresh() has put the locale back to English and shipped enwords.db through SetUp().
    // ship_words() picks its file by ge_cur_locale, so the Russian case needs this second call,
    // after the switch, to fill ruwords.db.
    ship_words({{"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE"}}});
    start();
    engine().add_crystalls(1000);  // the shown cost does not follow the crystals
    int yes = 0;
    node_area area(scene, 0.5f, 0.6f, 0.9f, 0.6f);
    HintDialog* dialog = nullptr;
    auto on_yes = [&yes] { ++yes; };
    if (c.which == 0) dialog = place(OpenLetterDialog::create_dialog(area, on_yes, {}), area);
    if (c.which == 1) dialog = place(SkipWordDialog::create_dialog(area, on_yes, {}), area);
    if (c.which == 2) dialog = place(RemoveUnusedDialog::create_dialog(area, on_yes, {}), area);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_of(dialog, "cost"), c.cost_line);
    // Drops the sounds of the start and the opening, so that the count of 1 below belongs to the
    // tap on "no".
    clear_effects();
    tap_child(dialog, "no");  // no answer given: only the bounce and its sound
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(effects().size(), 1u);
    tap_child(dialog, "yes");
    EXPECT_EQ(yes, 1);
  }
}

TEST_F(PlayDialogs, TheFiveMinuteOfferBuysThreeHundredSeconds) {
  start();
  // 200 is exactly the price of row 2: a balance equal to the price leaves that row open, while
  // the dearer row 3 stays covered.
  engine().add_crystalls(200);
  int price = 0, seconds = 0, closed = 0;
  node_area area(scene, 0.5f, 0.5f, 0.87f, 0.65f);
  auto* dialog = place(AddTimeDialog::create_dialog(
                           area, [&closed] { ++closed; },
                           [&](int p, int s) {
                             price = p;
                             seconds = s;
                           }),
                       area);
  dialog->update_available_entryies();
  EXPECT_FALSE(dialog->get_cover(2)->isVisible());
  EXPECT_TRUE(dialog->get_cover(3)->isVisible());
  // A cover hides its whole row across, the stopwatch at the row's left end included.
  for (int row = 0; row < 4; ++row) {
    platform::DrawNode* cover = dialog->get_cover(row);
    ASSERT_NE(cover, nullptr);
    platform::Rect covered = cover->getDrawnBounds();
    platform::Rect icon = dialog->getChildByName("row_" + std::to_string(row) + "_icon")->getBoundingBox();
    // Half a unit of tolerance absorbs rounding between the drawn shape and the sprite's box.
    EXPECT_LE(covered.getMinX(), icon.getMinX() + 0.5f) << row;
    EXPECT_GE(covered.getMaxX(), icon.getMaxX() - 0.5f) << row;
  }
  tap_child(dialog, "row_2");
  EXPECT_EQ(price, 200);
  EXPECT_EQ(seconds, 300);
  // The closing count is read after both taps: 1 means the purchase closed the offer once and the
  // covered row neither closed it nor reported another price.
  tap_child(dialog, "row_3");  // covered
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(price, 200);
}

TEST_F(PlayDialogs, TheMessageDeskShowsThanksOrNothing) {
  start();
  node_area area(scene, 0.5f, 0.7f, 1, 0.2f);
  auto* desk_strip = place(TextMessageDesk::create_dialog(area), area);
  desk_strip->show(TextMessageDesk::msg_thank_you);
  EXPECT_EQ(desk_strip->get_label()->getString(), "Thank you!");
  // Any text from the first call is still on the strip here, so this checks that an id without a
  // message clears it.
  desk_strip->show(1);
  EXPECT_EQ(desk_strip->get_label()->getString(), "");
  // Shown again so that hide() has a text to remove; after show(1) the last check would pass
  // without it.
  desk_strip->show(TextMessageDesk::msg_thank_you);
  desk_strip->hide();
  EXPECT_EQ(desk_strip->get_label()->getString(), "");
}

}  // namespace
