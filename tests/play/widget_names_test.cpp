// Every node of the widgets carries a name, so the driver's tree shows it;
// letters inside a label are the label's text, not nodes of their own.
#include <gtest/gtest.h>

#include <set>

#include "game/presents_kind.h"
#include "play_fixture.h"
#include "support/node_paths.h"

namespace {

class WidgetNamesTest : public PlayTest {};

using node_paths::unnamed;

TEST_F(WidgetNamesTest, EveryNodeOfTheWidgetsHasAName) {
  ship_words({{"CAT", {"ONE", "TWO", "THREE", "FOUR"}}});
  for (unsigned kind : {pk_clock, pk_auto_delete, pk_blitz, pk_no_pause}) switch_on(kind);
  start();
  for (platform::Node* widget : std::initializer_list<platform::Node*>{strip, pad, desk, head})
    EXPECT_EQ(unnamed(widget), std::vector<std::string>{}) << widget->getName();
  std::set<std::string> names;
  for (platform::Node* child : strip->getChildren()) EXPECT_TRUE(names.insert(child->getName()).second) << child->getName();
}

}  // namespace
