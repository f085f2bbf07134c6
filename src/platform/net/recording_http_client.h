#pragma once
// An HTTP client for tests: keeps each request until the test answers it.
// It sends nothing.

#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace platform {

// Sends nothing: keeps each request until the test answers it, for tests of
// code that uses HTTP. Answers run at once on the calling (main) thread.
class RecordingHttpClient : public HttpClient {
 public:
  void get(const std::string& url, HttpCompletion completion) override;

  const std::vector<std::string>& urls() const { return urls_; }  // every request, in order
  size_t pending() const { return pending_.size(); }
  // Answers the oldest unanswered request; false when none waits.
  bool answerNext(const HttpResponse& response);
  static HttpResponse ok(const std::string& body = {});
  static HttpResponse failure(const std::string& error = "no network");

 private:
  std::vector<std::string> urls_;
  std::vector<HttpCompletion> pending_;
};

}  // namespace platform
