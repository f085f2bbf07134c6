/*
 * Turns one line of JSON into one action on the running game and one line of JSON back. The
 * handler opens a successful answer, looks the command up and lets its method add fields; an error
 * text left behind throws that answer away for a fresh failure. Input commands go through the
 * event dispatcher as if a player had made them, the two timed commands share one stepping loop,
 * and the others read or draw the present state. Points in requests count from the top left, while
 * the dispatcher counts from the bottom.
 */
#include "desktop/automation/driver.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "desktop/automation/game_state.h"
#include "desktop/automation/node_tree.h"
#include "app/scene_manager.h"
#include "app/base_scene.h"
#include "platform/base/utf8.h"
#include "platform/events/event_dispatcher.h"
#include "platform/runtime/director.h"

namespace desktop {
namespace {

// More game time than a whole game needs; a typo must not hang the program.
constexpr double kLongestRun = 24 * 3600;

platform::Director& director() { return *platform::Director::getInstance(); }
platform::EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

const platform::Size& design() { return director().getDesignResolutionSize(); }

// Leaves `value` untouched when the key is missing or holds another type. The length is taken
// along, so a text with a NUL character inside stays whole.
bool get_string(const rapidjson::Value& request, const char* key, std::string& value) {
  auto it = request.FindMember(key);
  if (it == request.MemberEnd() || !it->value.IsString()) return false;
  value.assign(it->value.GetString(), it->value.GetStringLength());
  return true;
}

// False for a missing key as well as for a wrong type, which lets wait_for try "scene" as a number
// first and as a name next.
bool get_number(const rapidjson::Value& request, const char* key, double& value) {
  auto it = request.FindMember(key);
  if (it == request.MemberEnd() || !it->value.IsNumber()) return false;
  value = it->value.GetDouble();
  return std::isfinite(value);
}

// Both ends are allowed: 0 lets wait_for test its condition without a single step, and 86400 is
// the upper limit.
bool get_seconds(const rapidjson::Value& request, double& seconds, std::string& error) {
  if (!get_number(request, "seconds", seconds) || seconds < 0 || seconds > kLongestRun) {
    error = "\"seconds\" must be a number from 0 to " + std::to_string(int(kLongestRun));
    return false;
  }
  return true;
}

void write_rect(JsonWriter& out, float x, float y, float w, float h) {
  out.StartObject();
  write_key(out, "x");
  out.Double(x);
  write_key(out, "y");
  out.Double(y);
  write_key(out, "w");
  out.Double(w);
  write_key(out, "h");
  out.Double(h);
  out.EndObject();
}

void write_record(JsonWriter& out, const NodeRecord& r) {
  out.StartObject();
  write_key(out, "id");
  write_string(out, r.id);
  write_key(out, "role");
  write_string(out, r.role);
  write_key(out, "text");
  write_string(out, r.text);
  write_key(out, "frame");
  write_string(out, r.frame);
  write_key(out, "visible");
  out.Bool(r.visible);
  write_key(out, "enabled");
  out.Bool(r.enabled);
  write_key(out, "bounds");
  write_rect(out, r.bounds.origin.x, r.bounds.origin.y, r.bounds.size.width, r.bounds.size.height);
  const platform::Size& screen = design();
  write_key(out, "fraction");
  // Position and size are both divided by the design size: x 100 on a screen 400 wide gives 0.25.
  write_rect(out, r.bounds.origin.x / screen.width, r.bounds.origin.y / screen.height,
             r.bounds.size.width / screen.width, r.bounds.size.height / screen.height);
  write_key(out, "z");
  out.Int(r.z);
  write_key(out, "order");
  out.Int(r.order);
  out.EndObject();
}

// Uses a buffer of its own, so nothing a command has already written reaches the answer.
std::string failure(const std::string& error) {
  rapidjson::StringBuffer failed;
  JsonWriter out(failed);
  out.StartObject();
  write_key(out, "ok");
  out.Bool(false);
  write_key(out, "error");
  write_string(out, error);
  out.EndObject();
  return std::string(failed.GetString(), failed.GetSize());
}

// The far edges count as inside: on a screen 400 wide, x 400 passes and 400.5 does not.
bool on_screen(float x, float y) { return x >= 0 && y >= 0 && x <= design().width && y <= design().height; }

}  // namespace

std::string AutomationDriver::handle(const std::string& line) {
  using Command = bool (AutomationDriver::*)(const Request&, JsonWriter&, std::string&);
  // Built on the first request. A new command needs an entry here and a method with the same
  // signature.
  static const std::map<std::string, Command> commands = {
      {"tree", &AutomationDriver::tree},         {"tap", &AutomationDriver::tap},
      {"back", &AutomationDriver::back},         {"key", &AutomationDriver::key},
      {"type", &AutomationDriver::type},         {"advance", &AutomationDriver::advance},
      {"wait_for", &AutomationDriver::wait_for}, {"state", &AutomationDriver::state},
      {"screenshot", &AutomationDriver::screenshot}, {"stats", &AutomationDriver::stats},
  };
  rapidjson::StringBuffer results;
  JsonWriter out(results);
  out.StartObject();
  write_key(out, "ok");
  out.Bool(true);
  std::string error;
  rapidjson::Document request;
  request.Parse(line.data(), line.size());
  std::string name;
  if (request.HasParseError()) {
    error = std::string("not JSON: ") + rapidjson::GetParseError_En(request.GetParseError()) + " at " +
            std::to_string(request.GetErrorOffset());
  } else if (!request.IsObject()) {
    error = "a request is a JSON object";
  } else if (!get_string(request, "cmd", name)) {
    error = "a request needs \"cmd\", a string";
  } else if (auto found = commands.find(name); found == commands.end()) {
    error = "unknown command \"" + name + "\"";
  } else {
    (this->*found->second)(request, out, error);
  }
  // The method's return value is not looked at: only a text in `error` makes the answer a failure,
  // so a method that fails must set one.
  if (!error.empty()) return failure(error);
  // Asked after the command has run, so the answer to the very request that ended the director
  // already says so.
  if (director().isEnded()) {
    write_key(out, "ended");
    out.Bool(true);
  }
  out.EndObject();
  return std::string(results.GetString(), results.GetSize());
}

bool AutomationDriver::tree(const Request&, JsonWriter& out, std::string&) {
  write_key(out, "size");
  out.StartObject();
  write_key(out, "w");
  out.Double(design().width);
  write_key(out, "h");
  out.Double(design().height);
  out.EndObject();
  write_key(out, "nodes");
  out.StartArray();
  for (const NodeRecord& record : collect_tree()) write_record(out, record);
  out.EndArray();
  return true;
}

// An id wins over a point when both are given. The node's centre is checked here, before touch_at
// checks it again, so that the error can name the node.
bool AutomationDriver::tap(const Request& request, JsonWriter& out, std::string& error) {
  std::string id;
  double x = 0, y = 0;
  if (get_string(request, "id", id)) {
    NodeRecord node;
    if (!find_node(id, node)) {
      error = "no node \"" + id + "\"";
      return false;
    }
    if (!node.visible) {
      error = "node \"" + id + "\" is hidden";
      return false;
    }
    x = node.bounds.getMidX();
    y = node.bounds.getMidY();
    if (!on_screen(float(x), float(y))) {
      error = "node \"" + id + "\" is off the screen";
      return false;
    }
  } else if (!get_number(request, "x", x) || !get_number(request, "y", y)) {
    error = "tap needs \"id\", or \"x\" and \"y\" in design pixels";
    return false;
  }
  // The touch is sent by position alone, so another listener at that point may take it instead of
  // the named node; "taken_by" shows which one did.
  return touch_at(float(x), float(y), out, error);
}

bool AutomationDriver::touch_at(float x, float y, JsonWriter& out, std::string& error) {
  if (!on_screen(x, y)) {
    error = "the point is off the screen";
    return false;
  }
  // Flips y to count from the bottom: with a design height of 960, y 100 becomes 860.
  platform::Vec2 world(x, design().height - y);
  platform::Node* taker = dispatcher().injectTouchBegan(world);
  std::string taken_by = node_id(taker);  // before the touch ends: the node may go with it
  // Sent even when nobody took the touch, so each touch that began also ends.
  dispatcher().injectTouchEnded(world);
  write_key(out, "taken_by");
  if (taker) {
    write_string(out, taken_by);
  } else {
    out.Null();
  }
  return true;
}

bool AutomationDriver::back(const Request&, JsonWriter&, std::string&) {
  dispatcher().injectKeyPressed(platform::kKeyBack);
  dispatcher().injectKeyReleased(platform::kKeyBack);
  return true;
}

// "escape" and "back" send the same key code. A missing name and an unknown one both end up at
// keys.end() and share one error.
bool AutomationDriver::key(const Request& request, JsonWriter&, std::string& error) {
  static const std::map<std::string, platform::KeyCode> keys = {
      {"back", platform::kKeyBack},
      {"escape", platform::kKeyBack},
      {"backspace", platform::kKeyBackspace},
      {"enter", platform::kKeyEnter},
  };
  std::string name;
  auto found = get_string(request, "name", name) ? keys.find(name) : keys.end();
  if (found == keys.end()) {
    error = "key needs \"name\": back, escape, backspace or enter";
    return false;
  }
  dispatcher().injectKeyPressed(found->second);
  dispatcher().injectKeyReleased(found->second);
  return true;
}

// The whole text is decoded before the first character is sent, so malformed UTF-8 types nothing
// at all. Each code point becomes an input event of its own: a two-byte letter is one event, while
// a letter followed by a separate combining accent is two.
bool AutomationDriver::type(const Request& request, JsonWriter&, std::string& error) {
  std::string text;
  if (!get_string(request, "text", text)) {
    error = "type needs \"text\"";
    return false;
  }
  std::optional<std::u32string> letters = platform::decodeUtf8Strict(text);
  if (!letters) {
    error = "\"text\" is not UTF-8";
    return false;
  }
  for (char32_t letter : *letters) dispatcher().injectTextInput(platform::encodeUtf8(std::u32string(1, letter)));
  return true;
}

// Each turn steps by the animation interval or by what is left, whichever is shorter: 0.25 s at an
// interval of 0.1 runs as 0.1, 0.1 and 0.05. The interval is asked for again every turn, since a
// step may change it. A condition that holds at the start costs no time and returns 0.
double AutomationDriver::run_time(double seconds, const std::function<bool()>& done) {
  // Drawing is most of a frame's cost offscreen: the steps run without the
  // renderer and the frame they end on is drawn once, so a whole game fits
  // in a test's time.
  platform::Renderer* renderer = director().getRenderer();
  director().setRenderer(nullptr);
  double passed = 0;
  while (!director().isEnded() && !(done && done())) {
    double left = seconds - passed;
    // Summed fractions can leave a tiny remainder; without the tolerance it would cause one more,
    // nearly empty step.
    if (left <= 1e-9) break;
    // At least a millisecond, because an interval of 0 would make no progress and the loop would
    // not end.
    double interval = std::max(1e-3, double(director().getAnimationInterval()));
    double dt = std::min(interval, left);
    director().step(float(dt));
    passed += dt;
  }
  // Must come before the render below, which needs the renderer back in place.
  director().setRenderer(renderer);
  // With no time passed there is no new frame to draw, and an ended director is not asked for one;
  // the window is still shown its frame.
  if (passed > 0 && !director().isEnded()) director().render();
  if (effects_.present) effects_.present();
  return passed;
}

bool AutomationDriver::advance(const Request& request, JsonWriter& out, std::string& error) {
  double seconds = 0;
  if (!get_seconds(request, seconds, error)) return false;
  write_key(out, "advanced");
  // Answers the time that really passed, which is less than asked when the director ends on the
  // way. The empty function means there is no condition to stop early.
  out.Double(run_time(seconds, {}));
  return true;
}

// The keys are tried in the order id, scene, engine; the first usable one becomes the condition
// and the others are ignored. `what` describes it for the error text.
bool AutomationDriver::wait_for(const Request& request, JsonWriter& out, std::string& error) {
  double seconds = 0;
  if (!get_seconds(request, seconds, error)) return false;
  std::string id, engine, scene_name;
  double scene_id = -1;
  std::function<bool()> done;
  std::string what;
  if (get_string(request, "id", id)) {
    what = "node \"" + id + "\" visible";
    done = [id] {
      NodeRecord node;
      return find_node(id, node) && node.visible;
    };
  } else if (get_number(request, "scene", scene_id)) {
    what = "scene " + std::to_string(int(scene_id));
    // Without a running screen the id is -1, so waiting for scene -1 waits until no screen is
    // running.
    done = [scene_id] { return shown_scene_id() == int(scene_id); };
  } else if (get_string(request, "scene", scene_name)) {
    what = "scene " + scene_name;
    done = [scene_name] {
      BaseScene* screen = get_running_screen();
      return screen && screen->getName() == scene_name;
    };
  } else if (get_string(request, "engine", engine)) {
    what = "engine \"" + engine + "\"";
    // Without an engine the state is an empty optional, which equals no string, so the wait goes
    // on.
    done = [engine] { return engine_state() == engine; };
  } else {
    error = "wait_for needs \"id\", \"scene\" or \"engine\"";
    return false;
  }
  double waited = run_time(seconds, done);
  // Asked once more instead of judging by the time used: the last step may have met the condition
  // just as the time ran out.
  if (!done()) {
    error = what + " not within " + std::to_string(seconds) + " s" +
            (director().isEnded() ? " (the program ended)" : "");
    return false;
  }
  write_key(out, "waited");
  out.Double(waited);
  return true;
}

bool AutomationDriver::state(const Request&, JsonWriter& out, std::string&) {
  write_game_state(out);
  return true;
}

bool AutomationDriver::screenshot(const Request& request, JsonWriter& out, std::string& error) {
  std::string path;
  if (!get_string(request, "path", path) || path.empty()) {
    error = "screenshot needs \"path\"";
    return false;
  }
  if (!effects_.screenshot) {
    error = "no renderer to draw with";
    return false;
  }
  // The result fields are written only after the picture is saved; on failure the text set by the
  // effect becomes the answer.
  if (!effects_.screenshot(path, error)) return false;
  write_key(out, "path");
  write_string(out, path);
  write_key(out, "size");
  write_rect(out, 0, 0, design().width, design().height);
  return true;
}

// Switches the statistics overlay when "shown" is given; answers the last
// frame's figures either way.
bool AutomationDriver::stats(const Request& request, JsonWriter& out, std::string& error) {
  if (request.HasMember("shown")) {
    if (!request["shown"].IsBool()) {
      error = "stats: \"shown\" is true or false";
      return false;
    }
    director().setDisplayStats(request["shown"].GetBool());
  }
  const platform::FrameStats& last = director().getLastFrameStats();
  write_key(out, "shown");
  // Read back from the director after any switch, so the answer shows the setting now in force.
  out.Bool(director().isDisplayStats());
  write_key(out, "logic_ms");
  // Kept in seconds, answered in milliseconds: 0.004 becomes 4.
  out.Double(last.logicSeconds * 1000);
  write_key(out, "submission_ms");
  out.Double(last.submissionSeconds * 1000);
  write_key(out, "draw_calls");
  out.Int(last.drawCalls);
  write_key(out, "nodes");
  out.Int(last.nodes);
  return true;
}

}  // namespace desktop
