/*
 * Forwards a node's timers and actions to the director's scheduler and action manager, passing the
 * node itself as the target. Nothing about them is stored in the node, so queries ask the managers
 * too. pause() and resume() must address both managers to keep timers and actions in step.
 */
#include "platform/actions/action.h"
#include "platform/runtime/action_manager.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/node.h"

namespace platform {

namespace {

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actionManager() { return *Director::getInstance()->getActionManager(); }

}  // namespace

void Node::pause() {
  scheduler().pauseTarget(this);
  actionManager().pauseTarget(this);
}

void Node::resume() {
  scheduler().resumeTarget(this);
  actionManager().resumeTarget(this);
}

Action* Node::runAction(Action* action) {
  // On a node that is not running the action is added paused. A null action is skipped and handed
  // back as null.
  if (action) actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
  return actionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::schedule(TimerCallback callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
  scheduler().schedule(std::move(callback), this, key, interval, repeat, delay);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
  // Zero repeats means no call after the first: a delay of 2 gives one call after two seconds.
  schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::scheduleUpdate() {
  // Calls the virtual update(), so a subclass's override runs. The lambda holds a bare pointer and
  // does not retain the node.
  scheduler().scheduleUpdate([this](float dt) { update(dt); }, this);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

}  // namespace platform
