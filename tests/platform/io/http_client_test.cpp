/*
 * Checks that a request is fetched away from the main thread but answered on it, within a
 * director's frame. The usual path is get(), then waitUntilIdle() until the fetch is over, then
 * one director step, which runs the completion. Local servers play the other side: one that
 * answers, a closed port, and a listener that stays silent. Destroying the client must drop
 * completions that have not run, and the last case covers the recording client, which is answered
 * by hand.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "support/loopback_http_server.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/recording_http_client.h"
#include "platform/runtime/director.h"

using platform::CurlHttpClient;
using platform::Director;
using platform::HttpResponse;

namespace {

struct Answer {
  std::optional<HttpResponse> response;
  std::thread::id thread;
  // Counted so that a completion run twice, or not at all, is noticed.
  int calls = 0;
};

// The completion keeps a bare pointer, so the Answer must outlive any chance of its being run.
platform::HttpCompletion recordInto(Answer* answer) {
  return [answer](const HttpResponse& response) {
    answer->response = response;
    answer->thread = std::this_thread::get_id();
    ++answer->calls;
  };
}

// Sends one request and steps the director once it has been fetched.
Answer fetch(const std::string& url) {
  Director::getInstance()->reset();
  CurlHttpClient client(std::chrono::seconds(5));
  Answer answer;
  client.get(url, recordInto(&answer));
  client.waitUntilIdle();
  EXPECT_EQ(answer.calls, 0) << "completion ran off the director's frame";
  // Must come before the return: the client is destroyed there, and completions still waiting go
  // with it.
  Director::getInstance()->step(1.0f / 60);
  return answer;
}

}  // namespace

TEST(CurlHttpClient, CompletionRunsOnTheMainThreadDuringAFrame) {
  LoopbackHttpServer server(LoopbackHttpServer::reply(200, "pong"));
  ASSERT_TRUE(server.listening());
  Answer answer = fetch(server.url("/probe"));
  // Stops the test here if nothing came, since response would be empty and the lines below read
  // it.
  ASSERT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.thread, std::this_thread::get_id());
  EXPECT_TRUE(answer.response->succeeded);
  EXPECT_EQ(answer.response->status, 200);
  EXPECT_EQ(answer.response->body, "pong");
  EXPECT_EQ(answer.response->error, "");
  // rfind() with position 0 looks only at the start, so 0 means the request begins with this line.
  EXPECT_EQ(server.lastRequest().rfind("GET /probe HTTP/1.1\r\n", 0), 0u);
}

TEST(CurlHttpClient, FailuresAreReportedAsFailures) {
  LoopbackHttpServer not_found(LoopbackHttpServer::reply(404, "proxy says no"));
  // A 404 keeps its status but does not count as success. Where no HTTP answer came at all, the
  // status is 0 and the error text tells why.
  struct Case {
    std::string url;
    long status;
  } cases[] = {
      {not_found.url("/"), 404},  // an answer, but not a good one
      {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/", 0},
      {"file:///etc/hostname", 0},  // only http and https are spoken
      {"not a url", 0},
  };
  for (const auto& c : cases) {
    Answer answer = fetch(c.url);
    ASSERT_EQ(answer.calls, 1) << c.url;
    EXPECT_FALSE(answer.response->succeeded) << c.url;
    EXPECT_EQ(answer.response->status, c.status) << c.url;
    EXPECT_NE(answer.response->error, "") << c.url;
  }
}

// Takes connections but never answers: a request to it hangs until the client gives up.
class SilentListener {
 public:
  // The port is left at 0, so the system picks a free one and getsockname() reads it back. If
  // bind() or listen() fails, port_ stays 0 and listening() is false.
  SilentListener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd_, 4) != 0) return;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() { close(fd_); }
  bool listening() const { return port_ != 0; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Waits until a connection is there. The caller owns the descriptor returned and must close it;
  // the leading :: is needed because this method hides the system call of the same name.
  int accept() const { return ::accept(fd_, nullptr, nullptr); }

 private:
  int fd_;
  int port_ = 0;
};

TEST(CurlHttpClient, ASilentServerFailsTheRequestAtTheTimeout) {
  // The system completes connections to a listening socket by itself, so the client connects and
  // then waits for an answer that does not come.
  SilentListener silent;
  ASSERT_TRUE(silent.listening());
  Director::getInstance()->reset();
  CurlHttpClient client(std::chrono::milliseconds(100));
  Answer answer;
  client.get(silent.url(), recordInto(&answer));
  client.waitUntilIdle();
  Director::getInstance()->step(1.0f / 60);
  ASSERT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.response->succeeded);
  EXPECT_EQ(answer.response->status, 0);
  EXPECT_NE(answer.response->error.find("timed out"), std::string::npos)
      << answer.response->error;
}

TEST(CurlHttpClient, GoingAwayAbortsTheRequestInFlightAndDropsItsCompletion) {
  SilentListener silent;
  ASSERT_TRUE(silent.listening());
  Director::getInstance()->reset();
  Answer answer;
  int connection = -1;
  {
    // The timeout is far longer than a test may take, so the request can only end quickly if the
    // client's destructor aborts it.
    CurlHttpClient client(std::chrono::minutes(5));
    client.get(silent.url(), recordInto(&answer));
    // Shares the Answer with the first request, so one count of 0 below speaks for both.
    client.get("http://127.0.0.1:1/never-started", recordInto(&answer));
    connection = silent.accept();  // the first request is now in flight
    ASSERT_GE(connection, 0);
  }
  // Gives a completion left behind its chance to run; without this step the count would be 0 in
  // any case.
  Director::getInstance()->step(1.0f / 60);
  EXPECT_EQ(answer.calls, 0);
  close(connection);
}

TEST(CurlHttpClient, AnAnswerStillQueuedForTheMainThreadIsDroppedWithTheClient) {
  LoopbackHttpServer server(LoopbackHttpServer::reply(200, "late"));
  ASSERT_TRUE(server.listening());
  Director::getInstance()->reset();
  // Declared outside the block so that it outlives the client: a completion that ran late would be
  // counted and not write to a dead object.
  Answer answer;
  {
    CurlHttpClient client(std::chrono::seconds(5));
    client.get(server.url(), recordInto(&answer));
    client.waitUntilIdle();  // fetched and posted, not yet run
  }
  Director::getInstance()->step(1.0f / 60);
  EXPECT_EQ(answer.calls, 0);
}

// Requests are answered in the order they were sent, and the completion runs inside answerNext(),
// with no director step. With nothing left to answer it returns false, and urls() still lists the
// requests already answered.
TEST(RecordingHttpClient, KeepsRequestsUntilAnswered) {
  platform::RecordingHttpClient client;
  Answer first, second;
  client.get("https://a.example/", recordInto(&first));
  client.get("https://b.example/", recordInto(&second));
  EXPECT_EQ(client.pending(), 2u);
  EXPECT_TRUE(client.answerNext(platform::RecordingHttpClient::ok("hi")));
  EXPECT_TRUE(client.answerNext(platform::RecordingHttpClient::failure()));
  EXPECT_FALSE(client.answerNext(platform::RecordingHttpClient::ok()));
  EXPECT_TRUE(first.response->succeeded);
  EXPECT_EQ(first.response->body, "hi");
  EXPECT_FALSE(second.response->succeeded);
  EXPECT_EQ(client.urls(), (std::vector<std::string>{"https://a.example/", "https://b.example/"}));
}
