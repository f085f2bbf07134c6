#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "managers/device_utils.h"
#include "platform/net/curl_http_client.h"
#include "platform/runtime/director.h"
#include "support/loopback_http_server.h"

namespace {

// Counts the answers the probe has been given, as they reach the main thread.
class CountingClient : public platform::HttpClient {
 public:
  explicit CountingClient(platform::HttpClient& inner) : inner_(inner) {}
  void get(const std::string& url, platform::HttpCompletion completion) override {
    inner_.get(url, [this, completion](const platform::HttpResponse& response) {
      completion(response);
      ++answered;
    });
  }
  int answered = 0;

 private:
  platform::HttpClient& inner_;
};

// Steps the director until `count` answers came; the answers come from a
// worker thread, so the frames are spun without sleeping, within a bound.
bool step_until_answered(const CountingClient& client, int count) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (client.answered < count && std::chrono::steady_clock::now() < deadline) {
    platform::Director::getInstance()->step(0);
    std::this_thread::yield();
  }
  return client.answered >= count;
}

TEST(InternetProbeOverHttp, OnlyASuccessfulAnswerMeansOnline) {
  platform::Director::getInstance()->reset();
  LoopbackHttpServer online(LoopbackHttpServer::reply(204, ""));
  LoopbackHttpServer proxy(LoopbackHttpServer::reply(404, "not here"));  // a proxy that answers for everyone
  ASSERT_TRUE(online.listening() && proxy.listening());
  const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/";
  const struct {
    std::string url;
    bool online;
  } probes[] = {{online.url("/generate_204"), true},
                {proxy.url("/generate_204"), false},
                {online.url("/generate_204"), true},
                {closed, false}};

  const std::string saved_url = internet_probe_url();
  {
    platform::CurlHttpClient curl(std::chrono::seconds(5));
    CountingClient client(curl);
    platform::HttpClient::setCurrent(&client);
    int sent = 0;
    for (const auto& probe : probes) {
      set_internet_probe_url(probe.url);
      check_for_internet();
      ASSERT_TRUE(step_until_answered(client, ++sent)) << probe.url;
      EXPECT_EQ(isInternetAvailable(), probe.online) << probe.url;  // sends one more probe
      ASSERT_TRUE(step_until_answered(client, ++sent)) << probe.url;
    }
    EXPECT_EQ(online.served(), 4);
    platform::HttpClient::setCurrent(nullptr);
  }
  set_internet_probe_url(saved_url);
}

}  // namespace
