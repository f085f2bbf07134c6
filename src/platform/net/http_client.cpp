#include "platform/net/http_client.h"

#include <memory>

#include "platform/net/curl_http_client.h"

namespace platform {
namespace {

HttpClient* g_current = nullptr;

}  // namespace

HttpClient& HttpClient::current() {
  if (g_current) return *g_current;
  static std::unique_ptr<CurlHttpClient> fallback = std::make_unique<CurlHttpClient>();
  return *fallback;
}

void HttpClient::setCurrent(HttpClient* client) { g_current = client; }

}  // namespace platform
