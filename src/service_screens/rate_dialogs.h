#pragma once
// The invitation to rate the game: RateDialogStart asks whether the player
// likes it; "No" ends the matter for good, "Yes" replaces it with
// RateDialog, which offers "Rate" (the store page opens), "Later" (the
// offer comes back after a new waiting period) and "No, thanks". Both stand
// on the hint desk's glowing panel.
//
//   show_dialog_rate(menu);   // normally through check_for_rate_dialog (rate_offer.h)
//
// Dialogs never close themselves: the answers made by show_dialog_rate
// start with the scene's close_all_dialogs. The back key closes either
// dialog and stores nothing.
#include <functional>

#include "platform/scene/node.h"
#include "ui/dialog_host.h"
#include "ui/node_area.h"

using rate_answer = std::function<void()>;

class RateDialogStart : public platform::Node {
 public:
  // Autoreleased; null when the set-up fails. "Yes" closes the scene's
  // dialog and shows RateDialog with the three answers; "No" runs on_never.
  static RateDialogStart* create_dialog(DialogHost* scene, const node_area& area, rate_answer on_rate,
                                        rate_answer on_later, rate_answer on_never);

  using platform::Node::init;
  virtual bool init(DialogHost* scene, const node_area& area, rate_answer on_rate, rate_answer on_later,
                    rate_answer on_never);
};

class RateDialog : public platform::Node {
 public:
  static RateDialog* create_dialog(DialogHost* scene, const node_area& area, rate_answer on_rate,
                                   rate_answer on_later, rate_answer on_never);

  using platform::Node::init;
  virtual bool init(DialogHost* scene, const node_area& area, rate_answer on_rate, rate_answer on_later,
                    rate_answer on_never);

 private:
  rate_answer on_rate;
  rate_answer on_never;
  rate_answer on_later;
};

// Shows RateDialogStart with the game's three answers (rate_offer.h) and
// returns the overlay, the scene's open dialog; null without a scene.
platform::Node* show_dialog_rate(DialogHost* scene);
// Shows RateDialog with the answers given.
platform::Node* show_dialog_rate_2(DialogHost* scene, rate_answer on_rate, rate_answer on_later,
                                   rate_answer on_never);
