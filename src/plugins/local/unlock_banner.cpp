/*
 * Shows a band at the top of the screen that counts unlocks and removes itself after a delay.
 * init() builds the band with an empty label, coverRunningScene() attaches it, and announce() sets
 * the text and restarts the delay. The delay starts in announce(), so a band that is attached but
 * never announced stays up.
 */
#include "plugins/local/unlock_banner.h"

#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/base/create.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "plugins/local/modal_layer.h"

namespace plugins {

namespace {

constexpr float kHeight = 0.08f;  // of the screen

}  // namespace

UnlockBanner* UnlockBanner::create() { return platform::createAndInit<UnlockBanner>(); }

bool UnlockBanner::init() {
  setName("UnlockBanner");  // the automation tree's id
  const platform::Size screen = platform::Director::getInstance()->getWinSize();
  setContentSize({screen.width, screen.height * kHeight});
  // Positions grow upwards from the bottom, so the band starts at 0.92 of the height and reaches
  // the top edge.
  setPosition(0, screen.height * (1 - kHeight));
  auto* band = platform::DrawNode::create();
  band->drawSolidRect({0, 0}, {getContentSize().width, getContentSize().height},
                      platform::Color4F(0.02f, 0.03f, 0.08f, 0.85f));
  addChild(band);
  label_ = platform::Label::createWithBitmapFont(ModalLayer::kFont, "", platform::TextAlignment::Center);
  if (label_) {
    label_->setAnchorPoint({0.5f, 0.5f});
    label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(label_);
  }
  return true;
}

bool UnlockBanner::coverRunningScene() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  if (!scene) return false;
  scene->addChild(this, ModalLayer::kZOrder - 1);  // under the service's own lists
  return true;
}

void UnlockBanner::announce(const std::string& name) {
  ++count_;
  // count_ is never reset, so a fresh count needs a new banner.
  text_ = count_ == 1 ? "Achievement unlocked: " + name : std::to_string(count_) + " achievements unlocked";
  fit_label();
  // Drops the earlier removal. With unlocks at 0 and 2 seconds the band leaves at 5; without this
  // it would leave at 3.
  stopAllActions();
  runAction(platform::Sequence::create(platform::DelayTime::create(kSeconds), platform::RemoveSelf::create()));
}

void UnlockBanner::fit_label() {
  if (!label_) return;
  label_->setString(text_);
  const platform::Size& size = getContentSize();
  // The text takes 60% of the band's height, and less when it would be wider than 90% of the band.
  // The scale is worked out anew for each text, so a long one does not shrink the next.
  float scale = label_->getLineHeight() > 0 ? size.height * 0.6f / label_->getLineHeight() : 1;
  float width = label_->getContentSize().width * scale;
  if (width > size.width * 0.9f) scale *= size.width * 0.9f / width;
  label_->setScale(scale);
}

}  // namespace plugins
