/*
 * Turns each GET into a heap-allocated Request that travels as the fetch's userData and comes back
 * through one callback, for success and failure alike. The callback builds the response, closes
 * the fetch, queues the completion and deletes the Request. The client's set lets its destructor
 * reach the requests still unanswered.
 */
#include "platform/web/fetch_http_client.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include "platform/runtime/director.h"

namespace platform {

struct FetchHttpClient::Request {
  FetchHttpClient* owner;
  HttpCompletion completion;

  static void finished(emscripten_fetch_t* fetch) {
    auto* request = static_cast<Request*>(fetch->userData);
    HttpResponse response;
    response.status = fetch->status;
    response.succeeded = fetch->status >= 200 && fetch->status < 300;
    if (fetch->data && fetch->numBytes > 0) response.body.assign(fetch->data, size_t(fetch->numBytes));
    if (!response.succeeded) {
      response.error = fetch->status ? "HTTP status " + std::to_string(fetch->status) : std::string("no answer");
    }
    // The status and the body are copied out above because this call frees the fetch together with
    // its data.
    emscripten_fetch_close(fetch);
    if (request->owner) {
      // A null owner means the client and its set are gone, so there is nothing to erase and the
      // completion dies with the request.
      request->owner->in_flight_.erase(request);
      Director::getInstance()->runOnMainThread(
          [completion = std::move(request->completion), response = std::move(response)] { completion(response); });
    }
    delete request;
  }
};

FetchHttpClient::~FetchHttpClient() {
  for (Request* request : in_flight_) request->owner = nullptr;
}

void FetchHttpClient::get(const std::string& url, HttpCompletion completion) {
  auto* request = new Request{this, std::move(completion)};
  in_flight_.insert(request);
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.userData = request;
  attributes.onsuccess = Request::finished;
  attributes.onerror = Request::finished;
  emscripten_fetch(&attributes, url.c_str());
}

namespace {

HttpClient& fetchClient() {
  static FetchHttpClient client;
  return client;
}

}  // namespace

// In the web build this takes the place of the desktop's libcurl default.
constinit Current<HttpClient> HttpClient::inUse{fetchClient};

}  // namespace platform
