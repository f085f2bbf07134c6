#pragma once
// The connectivity probe answered without the network: the desktop program
// says whether the game is online (--online). Asked for the probe's page,
// it answers at the director's next step, as a real answer would come;
// every other request goes to the real client.
#include <string>

#include "platform/net/http_client.h"

namespace desktop {

class OfflineProbe : public platform::HttpClient {
 public:
  // `real` is not owned and is asked for everything but the probe.
  OfflineProbe(bool online, platform::HttpClient& real) : online_(online), real_(real) {}
  void get(const std::string& url, platform::HttpCompletion completion) override;

 private:
  bool online_;
  platform::HttpClient& real_;
};

}  // namespace desktop
