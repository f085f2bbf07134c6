#pragma once
// The HTTP interface: GET with a completion on the main thread.
// No uploads and no streaming answers.

#include <functional>
#include <string>

#include "platform/base/current.h"

namespace platform {

struct HttpResponse {
  bool succeeded = false;  // an answer came and its status is 2xx
  long status = 0;         // HTTP status, 0 when no answer came
  std::string body;
  std::string error;       // why it failed; empty on success
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

// HTTP GET requests. The completion runs once, on the main thread, never
// inside get() itself; a client destroyed first drops it.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void get(const std::string& url, HttpCompletion completion) = 0;

  // The client in use: the one set last, else a libcurl client made on first
  // use. The caller keeps ownership of a client it sets; nullptr returns to
  // the default.
  static Current<HttpClient> inUse;
  static HttpClient& current() { return inUse.get(); }
  static void setCurrent(HttpClient* client) { inUse.set(client); }
};

}  // namespace platform
