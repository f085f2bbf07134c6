/*
 * Sends requests through the probe with a recording client behind it: the internet check is
 * answered by the probe from the director's next step, while a different address goes on to the
 * client.
 */
#include "desktop/offline_probe.h"

#include <gtest/gtest.h>

#include "managers/device_utils.h"
#include "platform/net/recording_http_client.h"
#include "platform/runtime/director.h"

namespace desktop {
namespace {

TEST(OfflineProbe, AnswersTheProbeAtTheNextStepAndPassesTheRestOn) {
  platform::Director::getInstance()->reset();
  platform::RecordingHttpClient real;
  for (bool online : {true, false}) {
    OfflineProbe probe(online, real);
    int answers = 0;
    // Starts as the opposite of the expected answer, so the check passes only if the callback set
    // it.
    bool succeeded = !online;
    probe.get(internet_probe_url(), [&](const platform::HttpResponse& r) {
      ++answers;
      succeeded = r.succeeded;
    });
    EXPECT_EQ(answers, 0);  // never inside get()
    // A step of 0 delivers the answer without passing game time.
    platform::Director::getInstance()->step(0);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(succeeded, online);
  }
  EXPECT_TRUE(real.urls().empty());  // the network was not asked

  OfflineProbe probe(true, real);
  probe.get("http://example.org/page", [](const platform::HttpResponse&) {});
  EXPECT_EQ(real.urls(), (std::vector<std::string>{"http://example.org/page"}));
  platform::Director::getInstance()->reset();
}

}  // namespace
}  // namespace desktop
