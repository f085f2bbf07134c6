#pragma once
// HTTP GET through the browser's fetch: the web build's default client.
// Single-threaded; the browser does the waiting.

#include <set>
#include <string>

#include "platform/net/http_client.h"

namespace platform {

// Completions come back through the director's main-thread queue, so they run
// inside a step like the desktop client's. A client destroyed before an answer
// drops its completion (the request itself is left to finish and is freed then).
class FetchHttpClient : public HttpClient {
 public:
  FetchHttpClient() = default;
  ~FetchHttpClient() override;
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  void get(const std::string& url, HttpCompletion completion) override;

  struct Request;

 private:
  friend struct Request;
  std::set<Request*> in_flight_;
};

}  // namespace platform
