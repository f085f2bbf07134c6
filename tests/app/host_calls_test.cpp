/*
 * Checks that the device utilities reach the current host activity under the right method names.
 * The fixture installs a recorder that gives preset answers and lists its calls as class and
 * method.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "managers/device_utils.h"
#include "host/host_activity.h"
#include "host/recording_host_activity.h"

namespace {

class HostCalls : public ::testing::Test {
 protected:
  void SetUp() override { host::HostActivity::setCurrent(&activity); }
  // The recorder dies with the fixture, so the global pointer must be cleared first.
  void TearDown() override { host::HostActivity::setCurrent(nullptr); }
  static std::string call(const char* method) { return std::string(host::kActivityClass) + "." + method; }
  host::RecordingHostActivity activity;
};

TEST_F(HostCalls, EachUtilityCallsItsMethodOnTheActivityClass) {
  activity.boolean_answer = true;
  activity.int_answer = 4;
  keepScreenON();
  keepScreenOFF();
  EXPECT_TRUE(is_android_ru());
  EXPECT_EQ(getPersonalAdState(), 4);
  // Comparing the whole list also catches extra or reordered calls.
  EXPECT_EQ(activity.calls(), (std::vector<std::string>{call("keepScreenON"), call("keepScreenOFF"),
                                                        call("isAndroidRU"), call("getPersonalAdState")}));
}

}  // namespace
