#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/http_client.h"

namespace platform {

// Runs requests one after another with libcurl on a worker thread of its own
// and hands each completion to the director's main-thread queue. Only http
// and https are spoken. Destruction waits for the request in flight (at most
// the timeout) and drops the ones not started.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void get(const std::string& url, HttpCompletion completion) override;
  // Blocks until every request sent so far has been fetched and its
  // completion posted to the main thread (which still has to run it).
  void waitUntilIdle();

  // Blocking fetch as the worker does it; the whole exchange, for the worker and tests.
  static HttpResponse fetch(const std::string& url, std::chrono::milliseconds timeout);

 private:
  struct Request {
    std::string url;
    HttpCompletion completion;
  };
  void work();

  std::chrono::milliseconds timeout_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Request> queue_;
  int unfinished_ = 0;  // queued or being fetched
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform
