/*
 * Steps actions grouped by node, in the order the nodes' entries were made. Removal has two
 * stages, so a callback may add or remove actions during an update: drop() marks and stops an
 * action, and collect() later erases what is marked and releases the references. While updating_
 * is set, drop() leaves the collecting to whoever set it. order_ owns the entries, and targets_
 * finds them by node.
 */
#include "platform/runtime/action_manager.h"

#include <algorithm>

#include "platform/actions/action.h"
#include "platform/scene/node.h"

namespace platform {

struct ActionManager::Running {
  Action* action;       // retained
  std::uint64_t frame;  // the frame it was added in, 0 if between frames
  bool removed = false;
};

struct ActionManager::Target {
  Node* node;  // retained
  std::vector<Running> actions;
  bool paused = false;
  bool removed = false;
  std::size_t live = 0;  // actions not removed
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Target* ActionManager::findTarget(const Node* node) const {
  auto it = targets_.find(node);
  return it == targets_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* node, bool paused) {
  if (!action || !node) return;
  Target* target = findTarget(node);
  if (!target) {
    // Held until collect() finds the entry empty, so the node outlives its actions here.
    node->retain();
    order_.push_back(std::make_unique<Target>(Target{node, {}, paused}));
    target = order_.back().get();
    targets_[node] = target;
  }
  action->retain();
  target->actions.push_back({action, in_frame_ ? frame_ : 0});
  ++target->live;
  action->startWithTarget(node);
}

void ActionManager::drop(Target& target, std::size_t index) {
  Running& running = target.actions[index];
  if (running.removed) return;
  // Marked before stop(), so a nested removal of the same action returns at the check above and
  // live drops only once.
  running.removed = true;
  --target.live;
  if (running.action->getTarget()) running.action->stop();
  if (!updating_) collect(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Target* target = findTarget(action->getOriginalTarget());
  if (!target) return;
  // Returns at the first match, because drop() may collect at once and shift the indexes.
  for (std::size_t i = 0; i < target->actions.size(); ++i)
    if (target->actions[i].action == action && !target->actions[i].removed) return drop(*target, i);
}

void ActionManager::removeActionByTag(int tag, const Node* node) {
  Target* target = findTarget(node);
  if (!target) return;
  for (std::size_t i = 0; i < target->actions.size(); ++i)
    if (target->actions[i].action->getTag() == tag && !target->actions[i].removed)
      return drop(*target, i);
}

void ActionManager::removeAllActionsFromTarget(const Node* node) {
  Target* target = findTarget(node);
  if (!target) return;
  // Restored rather than cleared, so a call from inside update() does not start collecting while
  // update() is still walking the entries.
  bool was_updating = updating_;
  updating_ = true;  // collect once, after all are stopped
  for (std::size_t i = 0; i < target->actions.size(); ++i) drop(*target, i);
  updating_ = was_updating;
  if (!updating_) collect(*target);
}

void ActionManager::removeAllActions() {
  // The nodes are copied first, as stopping an action may add others and grow order_.
  std::vector<const Node*> nodes;
  for (auto& target : order_)
    if (!target->removed) nodes.push_back(target->node);
  for (const Node* node : nodes) removeAllActionsFromTarget(node);
  // During an update the entries must stay, since update() holds a reference to one.
  if (!updating_) order_.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* node) const {
  Target* target = findTarget(node);
  if (!target) return nullptr;
  for (const Running& running : target->actions)
    if (!running.removed && running.action->getTag() == tag) return running.action;
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* node) const {
  Target* target = findTarget(node);
  return target ? target->live : 0;
}

void ActionManager::pauseTarget(const Node* node) {
  if (Target* target = findTarget(node)) target->paused = true;
}

void ActionManager::resumeTarget(const Node* node) {
  if (Target* target = findTarget(node)) target->paused = false;
}

void ActionManager::beginFrame() {
  ++frame_;
  in_frame_ = true;
}

void ActionManager::update(float dt) {
  updating_ = true;
  // Both counts are taken before their loops, so nodes and actions added by a step wait for a
  // later update. Entries are held by pointer, so target stays valid when order_ grows.
  for (std::size_t t = 0, targets = order_.size(); t < targets; ++t) {
    Target& target = *order_[t];
    for (std::size_t i = 0, n = target.actions.size(); i < n && !target.paused && !target.removed;
         ++i) {
      // A copy, because step() may add an action to this node and reallocate the vector; the
      // removed flag is read afresh afterwards.
      Running running = target.actions[i];
      // An action stamped with the current frame is not stepped until beginFrame() has moved the
      // number on.
      if (running.removed || running.frame == frame_) continue;
      running.action->step(dt);
      if (!target.actions[i].removed && running.action->isDone()) drop(target, i);
    }
  }
  updating_ = false;
  // The size is read on each turn, because releases in collect() may call back and append entries.
  for (std::size_t t = 0; t < order_.size(); ++t) collect(*order_[t]);
  std::erase_if(order_, [](const auto& target) { return target->removed; });
}

void ActionManager::collect(Target& target) {
  // A removed entry has already given up its node; another pass would release it twice.
  if (target.removed) return;
  std::vector<Ref*> doomed;
  std::erase_if(target.actions, [&](const Running& running) {
    if (running.removed) doomed.push_back(running.action);
    return running.removed;
  });
  if (target.actions.empty()) {
    // The entry stays in order_ until the end of the next update.
    target.removed = true;
    // Done before the releases, so an action added to this node from a callback gets a fresh
    // entry.
    targets_.erase(target.node);
    doomed.push_back(target.node);
  }
  // Last: a release may destroy objects whose destructors call back here.
  for (Ref* object : doomed) object->release();
}

}  // namespace platform
