// A first start on a disk that takes no writes: the game still reaches its
// menu in the device's language, and the refused writes are logged, not
// thrown through the start-up.
#include <gmock/gmock.h>

#include "app/scene_names.h"
#include "base/locales.h"
#include "base/registry.h"
#include "platform/runtime/device.h"
#include "startup/startup_fixture.h"
#include "storage/db.h"
#include "support/disk_faults.h"
#include "support/log_capture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

TEST_F(StartupTest, AFirstStartOnAReadOnlyDiskReachesTheMenu) {
  platform::Device::setLanguageCode("ru");
  ManagerFactories factories = ManagerFactories::defaults();
  factories.db = [] {
    DB* store = DB::create();
    if (store) disk_faults::read_only(*store->settings_connection());
    return store;
  };
  LogCapture log;
  bool started = false;
  EXPECT_NO_THROW(started = launch(factories));
  ASSERT_TRUE(started);
  EXPECT_NO_THROW(advance(2.0f));
  EXPECT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  EXPECT_EQ(ge_cur_locale, GE_LOCALE_RU);
  EXPECT_THAT(log.lines, Contains(HasSubstr("store call getLocaleState failed")));
}

}  // namespace
