#pragma once
// The automation driver: one JSON request per line in, one JSON answer per
// line out. A request is an object with "cmd" and its arguments; an answer
// is {"ok":true, ...results} or {"ok":false,"error":"what was wrong"}. A
// bad line is answered, never fatal.
//
//   tree                       every node (node_tree.h): id, role, text, frame,
//                              visible, enabled, bounds {x,y,w,h} in design
//                              pixels and "fraction" of the screen, z, order
//   tap {"id"} | {"x","y"}     a touch down and up at the node's centre or the
//                              point; refuses a hidden or off-screen node;
//                              answers "taken_by": the id of the node whose
//                              listener took it (null: nobody)
//   back                       the back key, pressed and released
//   key {"name"}               back, backspace or enter, pressed and released
//   type {"text"}              each character as typed text
//   advance {"seconds"}        the director stepped in steps of the running
//                              screen's animation interval, the last one cut
//                              short, so exactly that much game time passes;
//                              the steps are not drawn, only the frame they
//                              end on (wait_for too)
//   wait_for {"seconds", and "id" | "scene" | "engine"}
//                              steps as advance until the node is visible,
//                              the scene (id or class name) is shown or the
//                              engine is in that state; "waited" seconds
//   state                      game_state.h
//   screenshot {"path"}        the running scene drawn once at design size, PNG
//   stats {"shown"?}           switches the statistics overlay; the last
//                              frame's logic_ms, submission_ms, draw_calls, nodes
//
// Game time passes only inside advance and wait_for. Points are in design
// pixels from the top left. An answer says "ended":true once the program
// is ending (the director has ended).
#include <functional>
#include <string>

#include <rapidjson/document.h>

#include "desktop/automation/json_writer.h"

namespace desktop {

class AutomationDriver {
 public:
  struct Effects {
    // Shows the current frame in the window after time passed (may be empty).
    std::function<void()> present;
    // Draws the running scene once at design size into a PNG file.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
  };

  explicit AutomationDriver(Effects effects) : effects_(std::move(effects)) {}

  std::string handle(const std::string& line);

 private:
  using Request = rapidjson::Value;
  // Each writes its results into the open answer; false with `error` set
  // when the request cannot be done.
  bool tree(const Request& request, JsonWriter& out, std::string& error);
  bool tap(const Request& request, JsonWriter& out, std::string& error);
  bool back(const Request& request, JsonWriter& out, std::string& error);
  bool key(const Request& request, JsonWriter& out, std::string& error);
  bool type(const Request& request, JsonWriter& out, std::string& error);
  bool advance(const Request& request, JsonWriter& out, std::string& error);
  bool wait_for(const Request& request, JsonWriter& out, std::string& error);
  bool state(const Request& request, JsonWriter& out, std::string& error);
  bool screenshot(const Request& request, JsonWriter& out, std::string& error);
  bool stats(const Request& request, JsonWriter& out, std::string& error);

  // Steps the director through `seconds`, stopping early once `done` holds
  // (checked before each step) or the director ended; the time passed.
  double run_time(double seconds, const std::function<bool()>& done);
  bool touch_at(float x, float y, JsonWriter& out, std::string& error);

  Effects effects_;
};

}  // namespace desktop
