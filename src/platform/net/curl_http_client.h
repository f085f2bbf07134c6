#pragma once
// The HTTP client over libcurl, on a worker thread of its own.
// GET only, over http and https; no cookies and no caching.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/net/http_client.h"

namespace platform {

// Runs requests one after another with libcurl on a worker thread of its own
// and hands each completion to the director's main-thread queue. Only http
// and https are spoken. Destruction aborts the request in flight and drops
// the rest: their completions never run, also those already waiting in the
// main-thread queue.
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

 private:
  struct Request {
    std::string url;
    HttpCompletion completion;
  };
  void work();
  HttpResponse fetch(const std::string& url) const;

  std::chrono::milliseconds timeout_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Request> queue_;
  int unfinished_ = 0;  // queued or being fetched
  std::atomic<bool> stopping_{false};  // also read by the transfer in flight
  // Cleared on the main thread as the client goes; posted completions check it there.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  std::thread worker_;
};

}  // namespace platform
