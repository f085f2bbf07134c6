/*
 * Checks that a subclass can hook sprite creation and colour changes in one place for both plain
 * sprites and nine-patches. The template overrides the three-argument initialisation, attaches a
 * program state there and passes the displayed opacity on as a uniform. The tests then build
 * objects by frame, by texture and by frame name and count how often the hook ran.
 */
#include <gtest/gtest.h>

#include "platform/gfx/tiles_fixture.h"
#include "platform/render/program_cache.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/scene/nine_patch.h"

namespace platform {
namespace {

// The shape of the game's recoloured sprites: one template over both
// sprite kinds, hooking the last initialisation and the colour update.
template <class Base>
class Recoloured : public Base {
 public:
  using Base::initWithTexture;
  // The base goes first and a failure ends the call before any state is attached. The colour
  // update is repeated at the end because an earlier one would have found no state to write to.
  bool initWithTexture(Texture* texture, const Rect& rect, bool rotated) override {
    if (!Base::initWithTexture(texture, rect, rotated)) return false;
    ++inits;
    Program* program = ProgramCache::instance().find("standard");
    this->setProgramState(ProgramState::create(program));
    this->updateColor();
    return true;
  }
  void updateColor() override {
    Base::updateColor();
    // A colour update may come before the state is attached, so a missing state is passed over.
    if (auto* state = this->getProgramState()) {
      state->setUniformFloat("u_alpha", this->getDisplayedOpacity() / 255.0f);
    }
  }
  // Needs a finished initialisation: without a state or a stored u_alpha there is nothing to read.
  float alpha() const { return this->getProgramState()->floatUniforms().at("u_alpha"); }
  int inits = 0;
};

using SpriteSubclassTest = test::TilesSheetTest;

TEST_F(SpriteSubclassTest, EveryWayOfMakingASpriteReachesTheLastInitialisation) {
  SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName("green_trim.png");
  auto* fromFrame = new Recoloured<Sprite>();
  ASSERT_TRUE(fromFrame->initWithSpriteFrame(frame));
  EXPECT_EQ(fromFrame->inits, 1);
  EXPECT_EQ(fromFrame->getContentSize(), Size(16, 16));  // the frame's, after the hook ran
  EXPECT_NE(fromFrame->getProgramState(), nullptr);

  auto* fromTexture = new Recoloured<Sprite>();
  ASSERT_TRUE(fromTexture->initWithTexture(frame->getTexture()));
  EXPECT_EQ(fromTexture->inits, 1);

  auto* patch = new Recoloured<NinePatch>();
  ASSERT_TRUE(patch->initWithSpriteFrameName("frame9.png", Rect::zero()));
  EXPECT_EQ(patch->inits, 1);
  EXPECT_FALSE(patch->initWithSpriteFrameName("no_such.png", Rect::zero()));

  for (Sprite* s : {static_cast<Sprite*>(fromFrame), static_cast<Sprite*>(fromTexture),
                    static_cast<Sprite*>(patch)}) {
    // The objects were made with new and given to no parent, so the test drops its own reference.
    s->release();
  }
}

TEST_F(SpriteSubclassTest, ColourHookSeesInheritedOpacity) {
  auto* parent = Node::create();
  parent->setCascadeOpacityEnabled(true);
  auto* patch = new Recoloured<NinePatch>();
  ASSERT_TRUE(patch->initWithSpriteFrameName("frame9.png", Rect::zero()));
  parent->addChild(patch);
  patch->release();
  EXPECT_FLOAT_EQ(patch->alpha(), 1.0f);
  // Changes the parent alone; the child must get its colour update through the cascade, giving 51
  // / 255 = 0.2.
  parent->setOpacity(51);
  EXPECT_FLOAT_EQ(patch->alpha(), 0.2f);
}

}  // namespace
}  // namespace platform
