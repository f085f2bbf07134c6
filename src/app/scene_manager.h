#pragma once
// Navigation between the game's screens.
//
// The manager creates a fresh screen for every visit (the entry's creator),
// wraps it as the only child of a plain engine scene and makes that the
// running scene at once, without a transition. The history holds the ids of
// the way taken, the shown screen's last; a transient entry (the splash) is
// dropped from it when left.
//
//   SwitchSceneForward(id)  show `id`, remembering the way back
//   SwitchSceneBack()       show the screen below in the history, newly
//                           created; with none left, doExit()
//   ReplaceScene(id)        show `id` in place of the shown one
//   doExit()                the application's doExit(), once
//
// Broadcasts (update_locale and the others) reach every entry's live
// screen: the one on display. A screen left stops receiving them at once,
// even while the engine still holds it.
//
// The creators return autoreleased screens or null; the next screen is made
// before anything changes, so a null one is logged and the switch does not
// happen (the history and the shown screen stay as they were). Ids outside
// the table are logged and ignored. Main thread only.
#include <string>
#include <vector>

#include "platform/base/ref.h"

class BaseScene;
class MainApplication;

namespace platform {
class Scene;
}

class SceneManager : public platform::Ref {
 public:
  // A screen class's create(): a new autoreleased screen, or null.
  using SceneCreator = BaseScene* (*)();

  struct sm_entry {
    BaseScene* scene = nullptr;  // the live screen while on display; not owned
    SceneCreator creator = nullptr;
    bool transient = false;      // not kept in the history once left
    std::string name;            // the screen's class: the node name it gets when it has none
  };

  virtual bool base_init(MainApplication* application);
  virtual void SwitchSceneForward(int id);
  // The last id of the history, or -1.
  virtual int GetPrevSceneID() const;
  virtual void ReplaceScene(int id);
  virtual void SwitchSceneBack();
  virtual void doExit();
  virtual void update_locale();
  virtual void update_after_gift(int kind);
  virtual void update_after_reward();
  virtual void update_achievements();
  // A plain engine scene holding a new screen `id` (the entry's live screen
  // from now on), or null when the creator gave none.
  virtual platform::Scene* createScene(int id);

  const std::vector<int>& get_history() const { return history; }
  const std::vector<sm_entry>& get_entries() const { return entries; }

 protected:
  SceneManager() = default;

  bool valid_id(int id) const { return id >= 0 && id < int(entries.size()); }
  // Makes the scene the director's running scene at once.
  static void show(platform::Scene* scene);
  // The shown screen's entry stops being live and its id leaves the
  // history when `drop` or transient; screen `next`, made already, stays live.
  void leave_shown_screen(int next, bool drop);

  std::vector<sm_entry> entries;  // indexed by scene id
  std::vector<int> history;
  MainApplication* application = nullptr;
};

// The screen the player sees: the running scene itself when it is a screen,
// else the first screen among its children (the manager's wrapping and the
// exit screen's), or null. The automation driver's tree starts here.
BaseScene* get_running_screen();
