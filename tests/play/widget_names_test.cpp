// Every node of the widgets carries a name, so the driver's tree shows it;
// letters inside a label are the label's text, not nodes of their own.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/presents_kind.h"
#include "platform/scene/label.h"
#include "play_fixture.h"

namespace {

class WidgetNamesTest : public PlayTest {};

std::vector<std::string> unnamed(platform::Node* root) {
  std::vector<std::string> missing;
  std::function<void(platform::Node*, const std::string&)> walk = [&](platform::Node* node, const std::string& path) {
    if (node->getName().empty()) missing.push_back(path + "/?");
    if (dynamic_cast<platform::Label*>(node)) return;
    for (platform::Node* child : node->getChildren()) walk(child, path + "/" + node->getName());
  };
  walk(root, "");
  return missing;
}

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
