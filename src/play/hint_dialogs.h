#pragma once
// The confirmations of the three paid helps: open a letter (15 crystals),
// skip the word (5), remove the unused letters (30). One family, the same
// layout: the question, the cost line, a crystal with a price badge, Yes on
// the right and No on the left. The shown cost is fixed per dialog.
//
// The dialogs decide nothing and never hide themselves: Yes calls on_yes,
// No calls on_no (either may be empty: the button then only bounces). The
// play scene keeps them hidden and shows one at a time over its overlay.
// Texts are set once, in the language current at set-up.
//
// Names for the driver: the dialog's class name; "question", "cost",
// "crystal", "badge", "price", "yes", "no".
//
//   auto* dialog = OpenLetterDialog::create_dialog(area, on_yes, on_no);
//   add_node(scene, dialog, ss_fit, area, false);
#include <functional>

#include "platform/scene/node.h"
#include "text/localized_strings.h"
#include "ui/node_area.h"

class HintDialog : public platform::Node {
 public:
  using Action = std::function<void()>;
  static constexpr float kAspect = 0.9f;
  static constexpr unsigned kButtonSound = 1;

  using platform::Node::init;
  // False (logged) when a picture or the font is missing.
  virtual bool init(const node_area& area, Action on_yes, Action on_no);

  int get_cost() const { return cost; }

 protected:
  HintDialog(ge_localized_strings question, int cost, const char* name)
      : question(question), cost(cost), name(name) {}

 private:
  bool make_button(float x, const platform::Color4F& fill, ge_localized_strings text, const char* button_name,
                   const Action* action);

  ge_localized_strings question;
  int cost;
  const char* name;
  Action on_yes;
  Action on_no;
};

class OpenLetterDialog : public HintDialog {
 public:
  static OpenLetterDialog* create_dialog(const node_area& area, Action on_yes, Action on_no);
  OpenLetterDialog() : HintDialog(GE_STR_ASK_OPEN_LETTER, 15, "OpenLetterDialog") {}
};

class SkipWordDialog : public HintDialog {
 public:
  static SkipWordDialog* create_dialog(const node_area& area, Action on_yes, Action on_no);
  SkipWordDialog() : HintDialog(GE_STR_ASK_SKIP_WORD, 5, "SkipWordDialog") {}
};

class RemoveUnusedDialog : public HintDialog {
 public:
  static RemoveUnusedDialog* create_dialog(const node_area& area, Action on_yes, Action on_no);
  RemoveUnusedDialog() : HintDialog(GE_STR_ASK_REMOVE_LETTERS, 30, "RemoveUnusedDialog") {}
};
