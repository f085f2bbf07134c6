/*
 * Fetches URLs one at a time on a worker thread and passes the answers to the main thread. get()
 * queues a request and wakes work(), which takes it out, runs fetch() without holding the lock and
 * posts the completion through the Director. mutex_ guards queue_ and unfinished_; stopping_ is
 * atomic because the running transfer reads it without the lock.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/runtime/director.h"

namespace platform {
namespace {

// Called for each piece of the body as it arrives; returning any other count would make libcurl
// fail the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// Asked by libcurl while a transfer runs; non-zero aborts it.
int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {
  // Has to come before the thread starts, since the worker creates curl handles.
  initCurlOnce();
  worker_ = std::thread([this] { work(); });
}

CurlHttpClient::~CurlHttpClient() {
  *alive_ = false;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    // Set under the lock so that the worker cannot test its condition, miss the wake-up and then
    // sleep for good.
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  // Waits until the worker has left work(), which uses the members destroyed next.
  worker_.join();
}

void CurlHttpClient::get(const std::string& url, HttpCompletion completion) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    queue_.push_back(Request{url, std::move(completion)});
    // Counted together with the push, so waitUntilIdle cannot miss a queued request.
    ++unfinished_;
  }
  wake_.notify_one();
}

void CurlHttpClient::waitUntilIdle() {
  std::unique_lock<std::mutex> hold(mutex_);
  idle_.wait(hold, [this] { return unfinished_ == 0; });
}

void CurlHttpClient::work() {
  for (;;) {
    Request request;
    {
      std::unique_lock<std::mutex> hold(mutex_);
      wake_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      request = std::move(queue_.front());
      queue_.pop_front();
    }
    auto response = std::make_shared<HttpResponse>(fetch(request.url));
    if (stopping_) return;  // the client is going away: nobody waits for the answer
    Director::getInstance()->runOnMainThread(
        [completion = std::move(request.completion), response, alive = alive_] {
          if (*alive && completion) completion(*response);
        });
    {
      // Lowered only after posting, so when waitUntilIdle returns the completion is already in the
      // main-thread queue.
      std::lock_guard<std::mutex> hold(mutex_);
      --unfinished_;
    }
    idle_.notify_all();
  }
}

HttpResponse CurlHttpClient::fetch(const std::string& url) const {
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "cannot start a request";
    return response;
  }
  char message[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  // Despite its name this enables something: libcurl calls the transfer-info callback only when
  // NOPROGRESS is 0, and without it abortWhenStopping would not run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping_));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  CURLcode result = curl_easy_perform(curl);
  if (result == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // A 204 succeeds, while a 404 fails with the error "HTTP status 404" and keeps the body
    // received.
    response.succeeded = response.status >= 200 && response.status < 300;
    if (!response.succeeded) response.error = "HTTP status " + std::to_string(response.status);
  } else {
    // libcurl may leave the buffer empty; the general text for the code then stands in.
    response.error = *message ? message : curl_easy_strerror(result);
  }
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace platform
