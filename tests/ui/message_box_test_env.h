// What message boxes need around them in a test: the content of one asset
// set (sheets, fonts), the font, string and sound managers, a store that
// answers the colour design, and a game screen to show dialogs on.
#pragma once

#include <string>

#include "managers/game_font_manager.h"
#include "app/game_scene.h"
#include "managers/game_sound_manager.h"
#include "base/registry.h"
#include "build_settings.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/director.h"
#include "storage/db.h"
#include "text/game_string_manager.h"

namespace message_box_test {

// Answers from memory, without files.
class DesignDB : public DB {
 public:
  int getLayoutIdx() override { return design; }
  bool getSoundState() override { return true; }
  bool getBackgroundSoundState() override { return false; }
  int getScenesVisitsState() override { return visits; }
  void updateScenesVisitsState(int mask) override { visits = mask; }
  int design = 4;
  int visits = 0;
};

// Smallest concrete screen: it fills in the overrides a GameScene needs before it can be created,
// and the locale and gift hooks do nothing.
class DialogScene : public GameScene {
 public:
  // Two-step creation: on a failed init the new object's own reference is released and null comes
  // back. On success the scene is autoreleased, so a caller must have it retained, for instance by
  // a parent node, before the pool is next cleared.
  static DialogScene* create() {
    auto* scene = new DialogScene;
    if (!scene->base_init({0, 9, 37, 255})) {
      scene->release();
      return nullptr;
    }
    scene->autorelease();
    return scene;
  }
  DialogScene() : GameScene(30) {}
  int getID() const override { return 1; }
  void update_locale() override {}
  void update_after_gift(int) override {}
};

inline const char* const kSheets[] = {"main_0", "main_1",    "main_2",    "main_3",         "main_4",        "main_5",
                                      "main_6", "highres_0", "highres_1", "achievements_0", "achievements_1"};

// `set` is "md" or "hd"; fonts and pictures of that set.
class Environment {
 public:
  // Order matters here: asset root, search paths and texture key are in place before the first
  // sheet is loaded, and the store is published before the managers are created.
  explicit Environment(const std::string& set) {
    // Must agree with the folders chosen below; a set name other than "hd" counts as class 0.
    ge_cur_resolution_class = set == "hd" ? 1 : 0;
    auto& files = platform::FileUtils::instance();
    files.setAssetRoot(STARLOOM_ASSETS_DIR);
    files.setSearchPaths({"images/" + set, "fonts/" + set, "fonts", "images"});
    for (int i = 0; i < 4; ++i) platform::setTextureKeyPart(i, build_settings::texture_key[i]);
    // The load call stands left of `&&`, so a failed sheet does not stop the remaining ones from
    // being tried, yet `loaded` stays false from then on.
    for (const char* sheet : kSheets)
      loaded = platform::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(sheet) + ".plist") && loaded;
    platform::AudioEngine::setCurrent(&audio);
    store = new DesignDB;
    // Drops the reference that came with `new`; the RefPtr's own keeps the store alive.
    store->release();
    g_dbManager = store.get();
    fonts = GameFontManager::create();
    g_fontManager = fonts.get();
    strings = GameStringManager::create();
    g_stringManager = strings.get();
    sounds = GameSoundManager::create();
    g_soundManager = sounds.get();
    // Lets go of what setup autoreleased. The managers survive because the RefPtr members hold
    // them.
    platform::AutoreleasePool::current().clear();
  }
  // The director is reset first, while the managers that screens may use are still published. The
  // globals are raw pointers, so they are cleared here, before the members behind them are
  // destroyed after this body.
  ~Environment() {
    platform::Director::getInstance()->reset();
    g_soundManager = nullptr;
    g_stringManager = nullptr;
    g_fontManager = nullptr;
    g_dbManager = nullptr;
    // The engine is a member of this object, so the platform must not keep its address.
    platform::AudioEngine::setCurrent(nullptr);
    platform::AutoreleasePool::current().clear();
    platform::SpriteFrameCache::instance().removeAll();
    platform::TextureCache::instance().removeAllTextures();
    platform::FileUtils::instance().setSearchPaths({});
    ge_cur_resolution_class = 0;
  }

  // A fresh screen running in a plain scene, as the scene manager shows one.
  DialogScene* show_scene() {
    // The holder keeps the autoreleased scene alive once it is added, so the returned pointer is
    // borrowed and lasts no longer than the holder's hold on it.
    DialogScene* scene = DialogScene::create();
    auto* holder = platform::Scene::create();
    holder->addChild(scene);
    platform::Director::getInstance()->replaceScene(holder);
    platform::Director::getInstance()->step(0);
    return scene;
  }

  // Starts true and turns false as soon as one sheet fails; a test can check it before relying on
  // pictures.
  bool loaded = true;
  platform::RecordingAudioEngine audio;
  platform::RefPtr<DesignDB> store;
  platform::RefPtr<GameFontManager> fonts;
  platform::RefPtr<GameStringManager> strings;
  platform::RefPtr<GameSoundManager> sounds;
};

}  // namespace message_box_test
