#pragma once
// The personal-ads consent question, and the check the main menu runs at
// its set-up to decide whether to ask it.
//
//   check_for_gdpr_dialog(menu);   // asks the host activity while the question is open
//
// The two answers store the choice ("personal_ad_allowed"), settle the
// question ("need_gdpr_qtn" 0) and then run on_close; the privacy link
// opens the policy page and leaves the dialog open. The back key closes
// the dialog without storing anything: the question stays open and comes
// again at the next set-up of the menu. The stored choice reaches the
// plug-ins when they are next initialised, at the next start.
#include <functional>

#include "platform/scene/node.h"
#include "ui/dialog_host.h"
#include "ui/node_area.h"

class Dialog_GDPR : public platform::Node {
 public:
  // Autoreleased; null when the set-up fails.
  static Dialog_GDPR* create_dialog(const node_area& area, std::function<void()> on_close);

  using platform::Node::init;
  virtual bool init(const node_area& area, std::function<void()> on_close);
};

// Shows the question modally over `scene` (the overlay, named "overlay",
// becomes its open dialog) and returns the overlay; null without a scene.
platform::Node* show_dialog_gdpr(DialogHost* scene, std::function<void()> on_close);

// While the question is open, asks the host activity's consent state:
// 3 shows the dialog (closed by the scene's close_all_dialogs); 1 or 4
// allows personal ads, any other answer refuses them, and both settle the
// question at once. Returns the dialog's overlay when it was shown.
platform::Node* check_for_gdpr_dialog(DialogHost* scene);
