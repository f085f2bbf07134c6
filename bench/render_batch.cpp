// 2,000 sprites of one sheet, drawn offscreen: the renderer's frame (scene
// walk, quads, batching, one upload) beside the same quads handed to GL in
// one raw draw call. The goal: the renderer at most 1.5 times the raw cost.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <random>

#include "build_settings.h"
#include "platform/base/autorelease_pool.h"
#include "platform/render/framebuffer.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/program_cache.h"
#include "platform/render/vertex.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/sdl/window.h"

using namespace platform;

namespace {

// At four vertices a sprite this makes 8,000, well inside what the 16-bit indices of the raw
// benchmark can address (16,384 quads at most).
constexpr int kSprites = 2000;
constexpr int kWidth = 540, kHeight = 960;
const char* const kFrames[] = {"sample_star.png", "sample_planet.png", "sample_panel.png",
                               "sample_orange.png", "sample_saucer.png"};

// Captures what the scene submits, to replay it raw.
class CapturingRenderer : public Renderer {
 public:
  void setClearColor(const Color4F&) override {}
  void beginFrame(const Size&) override { vertices.clear(); }
  // Appends in submission order, so overlapping sprites are replayed in the order the scene drew
  // them. Only the last command's texture is kept, so the replay holds only while the whole scene
  // uses one texture.
  void submit(const DrawCommand& c) override {
    texture = c.texture;
    vertices.insert(vertices.end(), c.vertices, c.vertices + c.vertexCount);
  }
  void endFrame() override {}
  std::vector<Vertex2D> vertices;
  TextureHandle texture = 0;
};

// The setup both benchmarks share. Members are destroyed in reverse order, so the renderer goes
// before the framebuffer it was pointed at, and the window goes last.
struct Bench {
  std::unique_ptr<Window> window;
  std::unique_ptr<Framebuffer> target;
  std::unique_ptr<GlRenderer> renderer;

  bool open() {
    // The final 0 keeps a driver already set in the environment. This has to come before the
    // window is opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    window = Window::open({"bench", 64, 64, 160, true}, error);
    if (!window) return false;
    target = Framebuffer::create(kWidth, kHeight, error);
    renderer = std::make_unique<GlRenderer>();
    renderer->setTarget(target.get());
    FileUtils::instance().setAssetRoot(STARLOOM_ASSETS_DIR);
    FileUtils::instance().setSearchPaths({"sample"});
    for (int i = 0; i < 4; ++i) setTextureKeyPart(i, build_settings::texture_key[i]);
    if (!SpriteFrameCache::instance().addSpriteFramesWithFile("sample.plist")) return false;
    Director* director = Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(Size(kWidth, kHeight));
    director->runWithScene(buildScene());
    return true;
  }

  static Scene* buildScene() {
    Scene* scene = Scene::create();
    // The fixed seed gives both benchmarks the same positions and angles, so they draw the same
    // quads.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), turn(0, 360);
    for (int i = 0; i < kSprites; ++i) {
      // Consecutive sprites take different frames of the sheet: sprite 7 takes kFrames[2]. The
      // modulus must match the length of kFrames.
      Sprite* s = Sprite::createWithSpriteFrameName(kFrames[i % 5]);
      s->setPosition(x(random), y(random));
      s->setRotation(turn(random));
      s->setScale(0.4f);
      scene->addChild(s);
    }
    return scene;
  }

  // Runs before the members are destroyed, so the window is still there while the scene and frames
  // are let go. It also runs when open() returned false part way.
  ~Bench() {
    Director::getInstance()->reset();
    AutoreleasePool::current().clear();
    SpriteFrameCache::instance().removeAll();
  }
};

void BM_RendererFrame(benchmark::State& state) {
  Bench bench;
  if (!bench.open()) {
    state.SkipWithError("no GL context or sample sheet");
    return;
  }
  Director* director = Director::getInstance();
  // Comes after open(), which resets the director and starts the scene.
  director->setRenderer(bench.renderer.get());
  for (auto _ : state) {
    director->step(1.0f / 60);
    // Waits for the drawing to complete, so its cost falls inside the timed iteration; the raw
    // loop ends the same way.
    glFinish();
  }
  state.counters["draw_calls"] = bench.renderer->drawCalls();
  state.counters["sprites"] = kSprites;
  // One sheet is one batch; more calls would be a batching fault, not a slow frame.
  if (bench.renderer->drawCalls() != 1) {
    state.SkipWithError("the sprites of one sheet took more than one draw call");
  }
}

void BM_RawGlFrame(benchmark::State& state) {
  Bench bench;
  if (!bench.open()) {
    state.SkipWithError("no GL context or sample sheet");
    return;
  }
  CapturingRenderer capture;
  Director::getInstance()->setRenderer(&capture);
  // One untimed frame with no elapsed time fills the capture; the scene walk is therefore no part
  // of the raw figure.
  Director::getInstance()->step(0);
  // The same quads in clip space, drawn with the standard program.
  std::vector<Vertex> quads;
  // Maps 0..540 and 0..960 to -1..1: x = 135 gives 135 * 2 / 540 - 1 = -0.5, and y = 960 gives 1.
  for (const Vertex2D& v : capture.vertices) {
    quads.push_back({v.x * 2 / kWidth - 1, v.y * 2 / kHeight - 1, v.u, v.v, v.color.r, v.color.g,
                     v.color.b, v.color.a});
  }
  std::vector<uint16_t> indices;
  for (uint16_t q = 0; q < quads.size() / 4; ++q) {
    // Two triangles per quad sharing the edge between corners 1 and 2; quad 1 gives 4, 5, 6, 6, 5,
    // 7. The last of the 2,000 quads ends at index 7,999.
    for (uint16_t i : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(q * 4 + i));
  }
  Program* program = ProgramCache::instance().standard();
  // Linked ahead of the loop, which keeps this one-time cost out of the measured frames.
  program->link();
  GLuint texture = Texture::fromHandle(capture.texture)->glName();
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  auto stride = GLsizei(sizeof(Vertex));
  for (auto _ : state) {
    bench.target->bind();
    glEnable(GL_BLEND);
    // Blending for premultiplied alpha: the source colour is added as it is, not multiplied by its
    // alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program->glHandle());
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // Both buffers are filled anew in each iteration, so the raw figure includes the upload as
    // well as the draw.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(Vertex)), quads.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(),
                 GL_STREAM_DRAW);
    for (GLuint a : {kPositionAttribute, kTexCoordAttribute, kColorAttribute}) {
      glEnableVertexAttribArray(a);
    }
    // With a buffer bound to GL_ARRAY_BUFFER the last argument is a byte offset into it, not an
    // address, so the vertex buffer must be bound before these three calls.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    glFinish();
  }
  glDeleteBuffers(2, buffers);
  state.counters["draw_calls"] = 1;
}

}  // namespace

// scripts/bench runs repetitions and reports their median.
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawGlFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
