/*
 * Stores GET requests in memory and lets the caller answer them, oldest first.
 */
#include "platform/net/recording_http_client.h"

namespace platform {

// urls_ keeps every request while pending_ shrinks with each answer, so their indexes no longer
// match after the first one.
void RecordingHttpClient::get(const std::string& url, HttpCompletion completion) {
  urls_.push_back(url);
  pending_.push_back(std::move(completion));
}

bool RecordingHttpClient::answerNext(const HttpResponse& response) {
  if (pending_.empty()) return false;
  HttpCompletion completion = std::move(pending_.front());
  pending_.erase(pending_.begin());  // before the call: it may send a new request
  if (completion) completion(response);
  return true;
}

HttpResponse RecordingHttpClient::ok(const std::string& body) { return {true, 200, body, {}}; }

HttpResponse RecordingHttpClient::failure(const std::string& error) { return {false, 0, {}, error}; }

}  // namespace platform
