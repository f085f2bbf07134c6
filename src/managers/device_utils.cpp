/*
 * Answers the game's questions about the device from the platform's language code, calls to the
 * current host activity and a small HTTP probe. The probe's result lives in one file-wide flag
 * that starts false and changes only when a response callback runs. Readers therefore see the last
 * answered probe, not the one they have just sent.
 */
#include "managers/device_utils.h"

#include "build_settings.h"
#include "host/host_activity.h"
#include "platform/net/http_client.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/device.h"

namespace {

// A byte, as only the main thread writes it (the probe's answer arrives there).
bool g_internet_available = false;

// Handed out by reference so that the setter can replace the one stored copy; the next probe uses
// the new address.
std::string& probe_url() {
  static std::string url = "http://connectivitycheck.gstatic.com/generate_204";
  return url;
}

host::HostActivity& activity() { return host::HostActivity::current(); }

}  // namespace

GameLocales getDeviceLocaleName() { return locale_for_language(platform::Device::languageCode()); }

GameLocales locale_for_language(std::string_view language_code) {
  // Romanian, not Belarusian: the game has always chosen so.
  if (language_code == "ru" || language_code == "uk" || language_code == "ro") return GE_LOCALE_RU;
  // Every other code, an empty one included, is settled by the host: "de" gives Russian when
  // is_android_ru() is true, English otherwise.
  return is_android_ru() ? GE_LOCALE_RU : GE_LOCALE_EN;
}

void check_for_internet() {
  platform::HttpClient::current().get(
      probe_url(), [](const platform::HttpResponse& response) { g_internet_available = response.succeeded; });
  platform::setTextureKeyPart(1, build_settings::texture_key[1]);
}

bool isInternetAvailable() {
  check_for_internet();
  // Before any probe has been answered this is still false, so a caller has to ask again later to
  // learn the result.
  return g_internet_available;
}

void set_internet_probe_url(std::string url) { probe_url() = std::move(url); }
const std::string& internet_probe_url() { return probe_url(); }

void keepScreenON() { activity().callStaticVoidMethod(host::kActivityClass, "keepScreenON"); }
void keepScreenOFF() { activity().callStaticVoidMethod(host::kActivityClass, "keepScreenOFF"); }

bool is_android_ru() { return activity().callStaticBooleanMethod(host::kActivityClass, "isAndroidRU"); }

int getPersonalAdState() { return activity().callStaticIntMethod(host::kActivityClass, "getPersonalAdState"); }
