#pragma once
// The smaller panels of the play screen, each built once by the play scene,
// kept hidden and shown when needed; none decides or hides anything itself.
//
//   AddCrystallsDialog        the present of 50 crystals; a close button
//   AddTimeDescriptionDialog  "push plus to add time", with the + button
//   RateHintDescrDialog       the caption of the associations rating mode
//   TextMessageDesk           a strip with one short message or nothing
//
// Texts are set once, in the language current at set-up. Factories return
// autoreleased panels, or null (logged) when a picture or the font is
// missing.
//
// Names for the driver: "AddCrystallsDialog" ("text", "crystal",
// "close_button"); "AddTimeDescriptionDialog" ("plus_button", "text");
// "RateHintDescrDialog" ("text"); "TextMessageDesk" ("text").
#include <functional>

#include "platform/scene/label.h"
#include "platform/scene/node.h"
#include "ui/node_area.h"

class AddCrystallsDialog : public platform::Node {
 public:
  using Action = std::function<void()>;
  static AddCrystallsDialog* create_dialog(const node_area& area, Action on_close);
  using platform::Node::init;
  virtual bool init(const node_area& area, Action on_close);

 private:
  platform::Label* number = nullptr;
  Action on_close;
};

class AddTimeDescriptionDialog : public platform::Node {
 public:
  using Action = std::function<void()>;
  static AddTimeDescriptionDialog* create_dialog(const node_area& area, Action on_plus);
  using platform::Node::init;
  virtual bool init(const node_area& area, Action on_plus);

 private:
  Action on_plus;
};

class RateHintDescrDialog : public platform::Node {
 public:
  static RateHintDescrDialog* create_dialog(const node_area& area);
  using platform::Node::init;
  virtual bool init(const node_area& area);
};

class TextMessageDesk : public platform::Node {
 public:
  enum messages { msg_thank_you = 0 };
  static TextMessageDesk* create_dialog(const node_area& area);
  using platform::Node::init;
  virtual bool init(const node_area& area);
  // msg_thank_you shows "Thank you!"; any other value empties the text.
  virtual void show(int message);
  virtual void hide();
  platform::Label* get_label() const { return label; }

 private:
  platform::Label* label = nullptr;
};
