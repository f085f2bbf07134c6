/*
 * Runs the connectivity query over a recording HTTP client, so the test decides how each probe
 * ends. The fixture installs the client and a fixed probe address, check_for_internet sends the
 * first probe, and isInternetAvailable then reports the latest answer delivered while sending
 * another probe for answerNext to settle.
 */
#include <gtest/gtest.h>

#include "managers/device_utils.h"
#include "build_settings.h"
#include "platform/net/recording_http_client.h"
#include "platform/resources/texture_key.h"

namespace {

using platform::RecordingHttpClient;

class InternetProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::HttpClient::setCurrent(&http);
    saved_url_ = internet_probe_url();
    set_internet_probe_url("http://probe.test/ok");
  }
  void TearDown() override {
    platform::HttpClient::setCurrent(nullptr);
    set_internet_probe_url(saved_url_);
  }
  RecordingHttpClient http;
  std::string saved_url_;
};

TEST_F(InternetProbe, EachQueryReturnsThePreviousAnswerAndSendsANewProbe) {
  check_for_internet();
  ASSERT_EQ(http.urls(), std::vector<std::string>{"http://probe.test/ok"});
  http.answerNext(RecordingHttpClient::failure());
  EXPECT_FALSE(isInternetAvailable());  // the start-up probe failed
  http.answerNext(RecordingHttpClient::ok());
  EXPECT_TRUE(isInternetAvailable());               // online now
  http.answerNext(RecordingHttpClient::failure());  // the network is lost
  EXPECT_FALSE(isInternetAvailable());
  // One request came from check_for_internet and one from each of the three queries, so four in
  // all.
  EXPECT_EQ(http.urls().size(), 4u);
  // A query sent right after the loss, before its answer, still sees the last answer.
  http.answerNext(RecordingHttpClient::ok());
  EXPECT_TRUE(isInternetAvailable());
  http.answerNext(RecordingHttpClient::failure());
  EXPECT_FALSE(isInternetAvailable());
}

TEST_F(InternetProbe, SendingTheProbeSetsPartOneOfTheTextureKey) {
  // Part one is left out of the loop below, so the key is complete only if check_for_internet
  // fills it in.
  platform::clearTextureKey();
  for (int part : {0, 2, 3}) platform::setTextureKeyPart(part, build_settings::texture_key[part]);
  check_for_internet();
  std::string error;
  auto key = platform::textureKey(error);
  ASSERT_TRUE(key) << error;
  EXPECT_EQ((*key)[1], build_settings::texture_key[1]);
  platform::clearTextureKey();
}

}  // namespace
