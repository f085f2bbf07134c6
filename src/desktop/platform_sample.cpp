// The platform sample: one scene that shows what the engine draws — sprites
// of a protected sheet, a stretched nine-patch, a draw node, wrapped Latin and
// Cyrillic labels, a sprite with a shader of its own — moving with actions
// and answering clicks.
//
//   platform_sample [--assets DIR] [--size WxH] [--dpi N] [--screenshot PATH]
//
// --screenshot renders a second of frames offscreen, saves the last as PNG
// and exits.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "build_settings.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/rotate_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/base/log.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"
#include "platform/render/framebuffer.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/program_cache.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/nine_patch.h"
#include "platform/scene/scene.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/window.h"

using namespace platform;

namespace {

// The defaults describe a 540 by 960 portrait window at 160 dpi. An empty screenshot path means
// the interactive run, and an empty assets path leaves the asset root of FileUtils as it is.
struct Options {
  std::string assets;
  int width = 540;
  int height = 960;
  int dpi = 160;
  std::string screenshot;
};

const char* const kUsage =
    "usage: platform_sample [--assets DIR] [--size WxH] [--dpi N] [--screenshot PATH]\n";
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Reads the line strictly as pairs of a name and a value, so a name that comes last without a
// value fails. A name given twice keeps its later value. False may leave the options half filled;
// main then prints the usage and exits with 2.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    if (arg == "--assets") {
      options.assets = value;
    } else if (arg == "--screenshot") {
      options.screenshot = value;
    } else if (arg == "--dpi") {
      // atoi gives 0 for text that does not start with a number, and the range check then refuses
      // it.
      options.dpi = std::atoi(value.c_str());
      if (options.dpi < 50 || options.dpi > 1000) return false;
    } else if (arg == "--size") {
      // Both numbers have to be read: "540x960" converts two and passes, "540" converts one and
      // fails. The limits of 64 to 8192 are tested only after a full conversion.
      if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
          options.width < 64 || options.height < 64 || options.width > 8192 ||
          options.height > 8192) {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

// Turns the picture's hue about the grey axis by u_angle radians; follows
// the platform's fragment shader head.
const char* const kHueShaderBody = R"(
uniform float u_angle;
void main() {
  vec4 t = texture2D(u_texture, v_texCoord);
  vec3 k = vec3(0.57735);
  float c = cos(u_angle);
  vec3 rgb = t.rgb * c + cross(k, t.rgb) * sin(u_angle) + k * dot(k, t.rgb) * (1.0 - c);
  gl_FragColor = vec4(rgb, t.a) * v_color.a;
}
)";

// Puts the node at a fraction of the parent's size: 0.5 and 0.62 in a parent of 540 by 960 give
// (270, 595.2). The parent must therefore have its final content size before this call. The result
// is null for a node that is not a Sprite; addLabel and addPanel ignore it.
Sprite* place(Node* parent, Node* node, float fx, float fy) {
  const Size& size = parent->getContentSize();
  node->setPosition(fx * size.width, fy * size.height);
  parent->addChild(node);
  return dynamic_cast<Sprite*>(node);
}

void addShapes(Scene* scene) {
  const Size& s = scene->getContentSize();
  DrawNode* shapes = DrawNode::create();
  const Vec2 diamond[4] = {{0.12f * s.width, 0.08f * s.height},
                           {0.22f * s.width, 0.14f * s.height},
                           {0.12f * s.width, 0.20f * s.height},
                           {0.02f * s.width, 0.14f * s.height}};
  shapes->drawPolygon(diamond, 4, Color4F(0.0f, 0.83f, 0.94f, 1), 3, Color4F(1, 1, 1, 1));
  shapes->drawSegment(Vec2(0.3f * s.width, 0.1f * s.height), Vec2(0.7f * s.width, 0.18f * s.height),
                      6, Color4F(1.0f, 0.73f, 0.0f, 1));
  shapes->drawSolidRect(Vec2(0.78f * s.width, 0.08f * s.height),
                        Vec2(0.96f * s.width, 0.2f * s.height), Color4F(0.84f, 0.07f, 0.25f, 0.8f));
  shapes->drawLine(Vec2(0, 0.24f * s.height), Vec2(s.width, 0.24f * s.height),
                   Color4F(1, 1, 1, 0.5f));
  scene->addChild(shapes);
}

// Without the font the sample goes on without its labels (the log says why).
Label* addLabel(Node* parent, const std::string& text, float fx, float fy, float width,
                float points, const Color3B& color) {
  Label* label = Label::createWithTTF(text, kFont, points, Size(width, 0), TextAlignment::Center);
  // A caller that keeps the label has to allow for null, as the click handler in addHueDisc does.
  if (!label) return nullptr;
  label->setColor(color);
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  place(parent, label, fx, fy);
  return label;
}

void addPanel(Scene* scene) {
  const Size& s = scene->getContentSize();
  NinePatch* panel = NinePatch::create("sample_panel.png", Rect(16, 16, 16, 16));
  // Without the patch its two labels are left out as well, since they are children of the panel.
  if (!panel) return;
  // The size is set before the labels are added, because place and the wrap width below both read
  // it. At 540 by 960 the panel is 486 by 211.2.
  panel->setContentSize(Size(0.9f * s.width, 0.22f * s.height));
  panel->setAnchorPoint(Vec2(0.5f, 0.5f));
  panel->setColor(Color3B(187, 232, 255));
  place(scene, panel, 0.5f, 0.38f);
  // The text grows with the scene's height, about 18.5 points at 960, while its wrap width follows
  // the panel: 388.8 of 486.
  float points = s.height / 52;
  float width = 0.8f * panel->getContentSize().width;
  addLabel(panel, "Sprites, nine-patches, draw nodes and labels: the engine under the game.", 0.5f,
           0.68f, width, points, Color3B(0, 9, 37));
  addLabel(panel, "Звездолик: помогите пришельцам выучить наш язык!", 0.5f, 0.3f, width, points,
           Color3B(137, 3, 0));
}

// Starts the endless motions, skipping a sprite that is null. The scale must be the one the planet
// already has, because ScaleTo goes to an absolute value and not to a multiple of the current one.
void animate(Sprite* star, Sprite* planet, Sprite* saucer, float width, float scale) {
  if (star) star->runAction(RepeatForever::create(RotateBy::create(4, 360)));
  if (planet) {
    // With a scale of 1.5 the planet swells to 1.725 in one second and is back at 1.5 after the
    // next, so the loop closes without a jump.
    planet->runAction(RepeatForever::create(
        Sequence::create(EaseOut::create(ScaleTo::create(1, scale * 1.15f), 2),
                         EaseIn::create(ScaleTo::create(1, scale), 2))));
  }
  if (saucer) {
    // The two moves are relative and cancel out, so the saucer does not drift over many rounds.
    // From its place at a quarter of the width it goes to three quarters and back: 135 to 405 at a
    // width of 540.
    auto* across = MoveBy::create(2, Vec2(0.5f * width, 0));
    auto* back = MoveBy::create(2, Vec2(-0.5f * width, 0));
    saucer->runAction(RepeatForever::create(Sequence::create(across, back)));
  }
}

// The orange disc turns its hue as time goes and jumps on a click.
Sprite* addHueDisc(Scene* scene, Label* counter) {
  Sprite* disc = Sprite::createWithSpriteFrameName("sample_orange.png");
  if (!disc) return nullptr;
  // The program is kept in the cache under its name, so it is built only when the cache does not
  // hold it yet. The body needs the standard head in front of it for u_texture, v_texCoord and
  // v_color.
  Program* program = ProgramCache::instance().find("sample_hue");
  if (!program)
    program = ProgramCache::instance().add("sample_hue", Program::kStandardVertexShader,
                                           std::string(Program::kFragmentShaderHead) + kHueShaderBody);
  ProgramState* state = ProgramState::create(program);
  disc->setProgramState(state);
  // The disc's size follows the scene's width: a factor of 1.8 at 540.
  disc->setScale(scene->getContentSize().width / 300);
  place(scene, disc, 0.5f, 0.62f);
  // Both callbacks below outlive this function, so the values they change live on the heap. The
  // angle is shared between them: the click adds to it and the scheduled callback passes it on.
  auto angle = std::make_shared<float>(0.0f);
  auto taps = std::make_shared<int>(0);
  // This is the one place that writes u_angle, so the extra radian of a click shows from the next
  // tick on. The callback holds state as a bare pointer, which must stay valid as long as the
  // schedule runs.
  disc->schedule(
      [state, angle](float dt) {
        *angle += dt;
        state->setUniformFloat("u_angle", *angle);
      },
      "turn_hue");
  auto* listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [disc, angle, taps, counter](Touch* touch) {
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the disc's own. A touch outside returns false and is not claimed.
    if (!disc->getBoundingBox().containsPoint(
            disc->getParent()->convertToNodeSpace(touch->getLocation())))
      return false;
    *angle += 1.0f;
    ++*taps;
    if (counter) counter->setString("Clicks: " + std::to_string(*taps));
    float scale = disc->getScale();
    disc->runAction(
        Sequence::create(ScaleTo::create(0.1f, scale * 1.2f), ScaleTo::create(0.1f, scale)));
    return true;
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                        disc);
  return disc;
}

// Ends the director when the back key is released, not when it is pressed. The listener is tied to
// the scene, so it belongs to this scene's input.
void quitOnBackKey(Scene* scene) {
  auto* keys = KeyboardListener::create();
  keys->onKeyReleased = [](KeyCode key) {
    if (key == kKeyBack) Director::getInstance()->end();
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys,
                                                                                        scene);
}

// Lays everything out from the size the scene has right after create, so main sets the design size
// before calling this. The counter label is made before the disc, whose click handler captures it,
// and the sprites are scaled before animate, which gets the same factor.
Scene* buildScene() {
  Scene* scene = Scene::create();
  const Size& s = scene->getContentSize();
  // The factor is 1 at a width of 540 and 2 at 1080, so the sprites cover the same share of the
  // width.
  float scale = s.width / 540;
  Sprite* star = place(scene, Sprite::createWithSpriteFrameName("sample_star.png"), 0.18f, 0.86f);
  Sprite* planet =
      place(scene, Sprite::createWithSpriteFrameName("sample_planet.png"), 0.78f, 0.84f);
  Sprite* saucer =
      place(scene, Sprite::createWithSpriteFrameName("sample_saucer.png"), 0.25f, 0.74f);
  for (Sprite* sprite : {star, planet, saucer}) {
    if (sprite) sprite->setScale(scale * 1.5f);
  }
  addShapes(scene);
  addPanel(scene);
  Label* counter =
      addLabel(scene, "Click the disc", 0.5f, 0.52f, s.width, s.height / 36, Color3B::WHITE);
  addHueDisc(scene, counter);
  animate(star, planet, saucer, s.width, scale * 1.5f);
  quitOnBackKey(scene);
  return scene;
}

// The asset root, the search path and the four key parts are all set before the sheet is read,
// because finding and decoding it depends on them.
bool loadSampleSheet(const Options& options) {
  auto& files = FileUtils::instance();
  if (!options.assets.empty()) files.setAssetRoot(options.assets);
  files.setSearchPaths({"sample"});
  for (int part = 0; part < 4; ++part) setTextureKeyPart(part, build_settings::texture_key[part]);
  return SpriteFrameCache::instance().addSpriteFramesWithFile("sample.plist");
}

// Expects the scene to be running on the director already, and returns the exit code for main.
int saveScreenshot(const Options& options, GlRenderer& renderer) {
  std::string error;
  auto target = Framebuffer::create(options.width, options.height, error);
  if (!target) {
    std::fprintf(stderr, "platform_sample: %s\n", error.c_str());
    return 1;
  }
  // The target is set before the first step, so that the frames are drawn into the framebuffer.
  renderer.setTarget(target.get());
  Director* director = Director::getInstance();
  director->setRenderer(&renderer);
  // The fixed step makes the picture independent of the machine's speed: 30 steps of 1/30 add up
  // to one second. By then the star has turned about 90 degrees and the saucer is about halfway
  // across.
  for (int frame = 0; frame < 30; ++frame) director->step(1.0f / 30);
  bool saved = renderer.saveFrameAsPng(options.screenshot, error);
  // The picture is saved before the scene is dropped, and the reset runs while the window,
  // renderer and target still exist.
  director->reset();
  if (!saved) std::fprintf(stderr, "platform_sample: %s\n", error.c_str());
  return saved ? 0 : 1;
}

}  // namespace

// Returns 2 for a bad command line, 1 when the window, the sheet or the screenshot fails, else 0.
// The window comes first because loading textures needs its GL context, then the sheet, whose
// frames buildScene looks up by name.
int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  bool offscreen = !options.screenshot.empty();
  std::string error;
  auto window = Window::open(
      {"Starloom platform sample", options.width, options.height, options.dpi, offscreen}, error);
  if (!window) {
    std::fprintf(stderr, "platform_sample: no window: %s\n", error.c_str());
    return 1;
  }
  if (!loadSampleSheet(options)) {
    std::fprintf(stderr, "platform_sample: the sample sheet did not load (see the log)\n");
    return 1;
  }
  Director* director = Director::getInstance();
  // Offscreen, the size has to match the framebuffer that saveScreenshot makes from the same
  // options. A visible window is asked for its pixels, which may differ from the size requested.
  int width = offscreen ? options.width : window->pixelWidth();
  int height = offscreen ? options.height : window->pixelHeight();
  // Design and frame size are equal, so one scene unit is one pixel.
  director->setDesignResolutionSize(Size(float(width), float(height)));
  director->setFrameSize(Size(float(width), float(height)));
  director->setAnimationInterval(1.0f / 60);
  GlRenderer renderer;
  renderer.setClearColor(Color4F(0, 9 / 255.0f, 37 / 255.0f, 1));
  director->runWithScene(buildScene());
  if (offscreen) return saveScreenshot(options, renderer);
  FrameLoop(*window, renderer).run();
  return 0;
}
