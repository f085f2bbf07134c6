/*
 * Defines HttpClient::inUse with a default libcurl client, built at the first curlClient() call.
 */
#include "platform/net/http_client.h"

#include "platform/net/curl_http_client.h"

namespace platform {
namespace {

HttpClient& curlClient() {
  static CurlHttpClient client;
  return client;
}

}  // namespace

constinit Current<HttpClient> HttpClient::inUse{curlClient};

}  // namespace platform
