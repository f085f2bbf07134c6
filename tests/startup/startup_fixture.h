#pragma once
// A fresh process state for the application delegate (whole_game_fixture.h)
// with a phone's frame: the test makes the delegate with launch() and steps
// the director from the splash on.
#include "support/whole_game_fixture.h"

class StartupTest : public whole_game::WholeGameTest {
 protected:
  static constexpr int kPhoneWidth = int(whole_game::kPhone.width);
  static constexpr int kPhoneHeight = int(whole_game::kPhone.height);
  static constexpr int kPhoneDpi = 320;  // a 4.6-inch phone

  void SetUp() override;

  // Steps the director by `dt` until `seconds` have passed or it ended.
  void advance(float seconds, float dt = 0.1f) { WholeGameTest::advance(seconds, dt); }
};
