/*
 * Puts a small shader with uniforms for red and green on sprites and checks how programs are
 * cached, how draws are split and which values reach the pixels. The sprites share one program
 * found by name, while each carries a state of its own with its uniform values. One test hands the
 * director a null renderer and reads the recorded submissions; the pixel tests draw into an
 * offscreen surface and read the frame back. A scene has to be running before a frame is stepped
 * or taken.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "platform/gfx/offscreen.h"
#include "platform/gfx/tiles_fixture.h"
#include "platform/render/null_renderer.h"
#include "platform/render/program_cache.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/log_capture.h"

namespace platform {
namespace {

// Red channel from a uniform, alpha from the texel: shows which value
// reached the draw.
const char* kLevelShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_level;
uniform float u_green;
void main() {
  vec4 t = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(u_level * t.a, u_green * t.a, 0.0, t.a);
}
)";

class ProgramTest : public test::TilesSheetTest {
 protected:
  // Asks the cache first, so repeated calls within and across tests give the same pointer instead
  // of building the program again.
  Program* levelProgram() {
    auto& cache = ProgramCache::instance();
    Program* p = cache.find("level_program");
    return p ? p : cache.add("level_program", Program::kStandardVertexShader, kLevelShader);
  }
  // Makes a fresh state over the shared program on every call, so two of these sprites differ in
  // their uniform values and not in their shader. The zero anchor makes x the sprite's left edge.
  Sprite* levelSprite(float level, float x) {
    Sprite* s = Sprite::createWithSpriteFrameName("red.png");
    ProgramState* state = ProgramState::create(levelProgram());
    state->setUniformFloat("u_level", level);
    s->setProgramState(state);
    s->setAnchorPoint(Vec2::zero());
    s->setPositionX(x);
    return s;
  }
};

TEST_F(ProgramTest, CacheKeepsOneProgramPerName) {
  auto& cache = ProgramCache::instance();
  Program* first = levelProgram();
  EXPECT_EQ(cache.find("level_program"), first);
  // The name is taken, so the new sources are ignored and the first program comes back; the next
  // check proves its source did not change.
  EXPECT_EQ(cache.add("level_program", "other", "sources"), first);
  EXPECT_EQ(first->fragmentSource(), kLevelShader);
  EXPECT_EQ(cache.fromHandle(first->handle()), first);
  EXPECT_EQ(cache.fromHandle(0), cache.standard());
  EXPECT_EQ(cache.find("no_such_program"), nullptr);
}

TEST_F(ProgramTest, NodesWithOwnStatesDrawApart) {
  NullRenderer renderer;
  Director::getInstance()->setRenderer(&renderer);
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  scene->addChild(Sprite::createWithSpriteFrameName("red.png"));
  scene->addChild(levelSprite(0.25f, 0));
  scene->addChild(levelSprite(0.75f, 0));
  Director::getInstance()->step(0);
  ASSERT_EQ(renderer.submitted().size(), 3u);
  EXPECT_EQ(renderer.submitted()[0].programState, nullptr);
  // The two sprites share a program but must not be merged, because one draw could carry just one
  // value of u_level for both.
  EXPECT_NE(renderer.submitted()[1].programState, renderer.submitted()[2].programState);
  EXPECT_EQ(renderer.submitted()[1].program, levelProgram()->handle());
}

TEST_F(ProgramTest, UniformsAndCallbacksArePerNode) {
  test::Offscreen gl(48, 16);
  ASSERT_TRUE(gl.ready());
  gl.renderer->setClearColor(Color4F(0, 0, 0, 0));
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  scene->addChild(levelSprite(0.25f, 0));
  Sprite* second = levelSprite(0.75f, 16);
  int calls = 0;
  // The callback sits on the second sprite alone, so green must reach 255 there and stay 0 on the
  // first.
  second->getProgramState()->setUniformCallback("u_green", [&](Program&, const Uniform& u) {
    ++calls;
    ASSERT_GE(u.location, 0);
    glUniform1f(u.location, 1.0f);
  });
  scene->addChild(second);
  scene->addChild(Sprite::createWithSpriteFrameName("red.png"));
  scene->getChildren().back()->setAnchorPoint(Vec2::zero());
  scene->getChildren().back()->setPositionX(32);

  Image frame = gl.frame();
  // 0.25 * 255 is 63.75 and, for the second sprite, 0.75 * 255 is 191.25, hence the tolerance of
  // one step.
  EXPECT_NEAR(test::pixelAt(frame, 4, 4)[0], 64, 1);
  EXPECT_NEAR(test::pixelAt(frame, 4, 4)[1], 0, 1);
  EXPECT_NEAR(test::pixelAt(frame, 20, 4)[0], 191, 1);
  EXPECT_NEAR(test::pixelAt(frame, 20, 4)[1], 255, 1);
  EXPECT_EQ(test::pixelAt(frame, 36, 4)[0], 255);  // standard program again
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(gl.renderer->drawCalls(), 3);
}

TEST_F(ProgramTest, AShaderThatDoesNotCompileIsLoggedOnceAndDrawsNothing) {
  test::Offscreen gl(32, 16);
  ASSERT_TRUE(gl.ready());
  gl.renderer->setClearColor(Color4F(0, 0, 0, 0));
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  Program* broken = ProgramCache::instance().add("broken_program", Program::kStandardVertexShader,
                                                 "void main() { this is not GLSL }");
  Sprite* odd = levelSprite(1, 0);
  odd->setProgramState(ProgramState::create(broken));
  scene->addChild(odd);
  scene->addChild(levelSprite(1, 16));

  LogCapture log;
  // Two frames are drawn but one line is expected: a failed compile must not be tried and logged
  // again on each frame.
  gl.frame();
  Image frame = gl.frame();
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("fragment shader does not compile"), std::string::npos)
      << log.lines[0];
  EXPECT_EQ(test::pixelAt(frame, 4, 4)[3], 0);     // nothing where the broken one is
  EXPECT_EQ(test::pixelAt(frame, 20, 4)[0], 255);  // the next sprite still draws
}

}  // namespace
}  // namespace platform
