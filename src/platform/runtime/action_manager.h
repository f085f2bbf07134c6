#pragma once
// Runs the actions of all nodes, once per frame.
// It does not own the nodes, only their running actions.
//
// Runs the actions of all nodes, stepped by the director once per frame.
//
// Actions of one target run in the order they were added; targets in the
// order they got their first action. A target is retained while it has
// actions, each action while it runs. An action added during a frame starts
// with the next frame, so it never gets time from before it began.
// Finished actions are stopped and dropped. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the target at once (startWithTarget).
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  // The director marks the frame it is in, so actions started inside it
  // wait for the next.
  void beginFrame();
  void endFrame() { in_frame_ = false; }
  void update(float dt);

 private:
  struct Running;
  struct Target;

  Target* findTarget(const Node* target) const;
  void drop(Target& target, std::size_t index);
  void collect(Target& target);

  std::unordered_map<const Node*, Target*> targets_;
  std::vector<std::unique_ptr<Target>> order_;
  std::uint64_t frame_ = 1;
  bool in_frame_ = false;
  bool updating_ = false;
};

}  // namespace platform
