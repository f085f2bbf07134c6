/*
 * Stands in for the real plug-ins by writing each call down as text. The three inner plug-ins hold
 * a reference to the kit that owns them and append to its one list of calls, each with its own
 * prefix, which is what keeps the order across plug-ins. Listeners are stored in the kit's public
 * fields and never called from here, so a test calls them itself.
 */
#include "plugins/recording_plugin_kit.h"

namespace plugins {

namespace {

const char* flag(bool value) { return value ? "true" : "false"; }

}  // namespace

class RecordingPluginKit::Ads : public AdsPlugin {
 public:
  explicit Ads(RecordingPluginKit& kit) : kit_(kit) {}
  void setConsent(bool allowed) override { record(std::string("consent ") + flag(allowed)); }
  void setListener(AdsListener* listener) override {
    // Stored as given, without ownership; nullptr clears it and is recorded as "ads.listener
    // none".
    kit_.ads_listener = listener;
    record(listener ? "listener" : "listener none");
  }
  void init() override { record("init"); }
  void cache(const std::string& placement) override { record("cache " + placement); }
  bool isAvailable(const std::string& placement) override {
    record("available " + placement);
    // The answer is the same for every placement: whatever the test last put in ad_available.
    return kit_.ad_available;
  }
  void show(const std::string& placement) override { record("show " + placement); }
  void hide(const std::string& placement) override { record("hide " + placement); }

 private:
  void record(const std::string& call) { kit_.calls.push_back("ads." + call); }
  RecordingPluginKit& kit_;
};

class RecordingPluginKit::Services : public GameServicesPlugin {
 public:
  explicit Services(RecordingPluginKit& kit) : kit_(kit) {}
  void setConsent(bool allowed) override { record(std::string("consent ") + flag(allowed)); }
  void setListener(GameServicesListener* listener) override {
    kit_.services_listener = listener;
    record(listener ? "listener" : "listener none");
  }
  void init() override { record("init"); }
  void signIn() override { record("sign_in"); }
  void signOut() override { record("sign_out"); }
  void showLeaderboard(const std::string& name) override { record("show_leaderboard " + name); }
  void submitScore(const std::string& leaderboard, long score) override {
    // A score of 120 for "leaderboard_en" is recorded as "services.submit leaderboard_en 120".
    record("submit " + leaderboard + " " + std::to_string(score));
  }
  void showAchievements() override { record("show_achievements"); }
  void unlockAchievement(const std::string& name) override { record("unlock " + name); }
  void loadAchievements(bool force_reload) override { record(std::string("load ") + flag(force_reload)); }

 private:
  void record(const std::string& call) { kit_.calls.push_back("services." + call); }
  RecordingPluginKit& kit_;
};

class RecordingPluginKit::Analytics : public AnalyticsPlugin {
 public:
  explicit Analytics(RecordingPluginKit& kit) : kit_(kit) {}
  void setConsent(bool allowed) override { record(std::string("consent ") + flag(allowed)); }
  void init() override { record("init"); }
  void logEvent(const std::string& name, const EventParameters& parameters) override {
    std::string call = "event " + name;
    // The map is sorted by key, so the text does not depend on the order in which parameters were
    // added: b=1 and a=2 on event "x" give "analytics.event x a=2 b=1".
    for (const auto& [key, value] : parameters) call += " " + key + "=" + value;
    record(call);
  }

 private:
  void record(const std::string& call) { kit_.calls.push_back("analytics." + call); }
  RecordingPluginKit& kit_;
};

// The plug-ins only store the reference here and call nothing on the half-built kit. The kit can't
// be copied, because of its unique_ptr members, so those references stay right for its whole life.
RecordingPluginKit::RecordingPluginKit()
    : ads_(std::make_unique<Ads>(*this)),
      services_(std::make_unique<Services>(*this)),
      analytics_(std::make_unique<Analytics>(*this)) {}

// Defined here because the unique_ptr members need the complete inner classes to delete them.
RecordingPluginKit::~RecordingPluginKit() = default;

void RecordingPluginKit::configure(const std::string& text) {
  configuration = text;
  calls.push_back("kit.configure");
}

AdsPlugin& RecordingPluginKit::ads() { return *ads_; }
GameServicesPlugin& RecordingPluginKit::gameServices() { return *services_; }
AnalyticsPlugin& RecordingPluginKit::analytics() { return *analytics_; }

std::vector<std::string> RecordingPluginKit::callsStartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    // Searching backwards from position 0 can match only at the start of the text. An empty prefix
    // returns all the calls.
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}

}  // namespace plugins
