/*
 * Compares the whole address with the probe's and, on a match, makes up the response: success with
 * status 204 when online, otherwise a failure with status 0 and an error text.
 */
#include "desktop/offline_probe.h"

#include "managers/device_utils.h"
#include "platform/runtime/director.h"

namespace desktop {

void OfflineProbe::get(const std::string& url, platform::HttpCompletion completion) {
  if (url != internet_probe_url()) {
    real_.get(url, std::move(completion));
    return;
  }
  platform::HttpResponse response;
  response.succeeded = online_;
  response.status = online_ ? 204 : 0;
  if (!online_) response.error = "offline (--online no)";
  platform::Director::getInstance()->runOnMainThread(
      [response, completion = std::move(completion)] { completion(response); });
}

}  // namespace desktop
