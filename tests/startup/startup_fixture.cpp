/*
 * Gives each start-up test a phone's frame and density, after the base set-up.
 */
#include "startup/startup_fixture.h"

void StartupTest::SetUp() {
  WholeGameTest::SetUp();
  director().setFrameSize(whole_game::kPhone);
  platform::Device::setDpi(kPhoneDpi);
}
