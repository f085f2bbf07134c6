/*
 * Writes what the game is doing now as fields of an answer that the caller has already opened: the
 * screen, the engine, the letters in play and the local account. Each part asks its own source, so
 * a missing screen, engine or account is reported under its usual keys and does not stop the other
 * parts. The engine's state and the screen's id can also be asked for singly, which is how the
 * driver waits for them.
 */
#include "desktop/automation/game_state.h"

#include <filesystem>

#include "app/base_scene.h"
#include "app/game_scene_manager.h"
#include "app/play_readout.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/resources/file_utils.h"
#include "plugins/local/local_game_services.h"
#include "plugins/local/local_services_store.h"
#include "plugins/plugin_config.h"
#include "storage/sql_exceptions.h"
#include "text/game_string_manager.h"
#include "text/wide_text.h"

namespace desktop {
namespace {

void write_scene(JsonWriter& out) {
  BaseScene* screen = get_running_screen();
  write_key(out, "scene");
  screen ? out.Int(screen->getID()) : out.Null();
  write_key(out, "scene_name");
  screen ? write_string(out, screen->getName()) : out.Null();
  write_key(out, "history");
  // Depends on the scene manager alone, so the history can be listed even when no screen is
  // running.
  if (GameSceneManager* scenes = get_scene_manager()) {
    out.StartArray();
    for (int id : scenes->get_history()) out.Int(id);
    out.EndArray();
  } else {
    out.Null();
  }
}

// Read from the stored state, never through get_hint_value, which may draw
// the associations of a word that has none chosen yet.
void write_associations(JsonWriter& out, const GameEngine& engine) {
  unsigned state = engine.get_hints_status();
  const auto& tips = engine.get_cur_word_descriptor().getTips();
  out.StartArray();
  for (unsigned slot = 0; slot < 4; ++slot) {
    unsigned index = GameEngine::hint_index(state, slot);
    // The index is tested against the list before it is used: with three tips, index 3 counts as
    // not shown.
    bool shown = GameEngine::is_hint_shown(state, slot) && index < tips.size();
    // A hidden slot gets an entry too, so there are four and the position tells the slot.
    write_optional(out, shown ? wide_to_utf8(tips[index]) : std::string());
  }
  out.EndArray();
}

void write_engine(JsonWriter& out) {
  GameEngine* engine = get_game_engine();
  write_key(out, "engine");
  write_optional(out, engine_state());
  write_key(out, "crystals");
  engine ? out.Int(engine->get_crystalls_number()) : out.Null();
  write_key(out, "score");
  engine ? out.Int(engine->get_score()) : out.Null();
  write_key(out, "time_used");
  engine ? out.Double(engine->get_elapsed_time()) : out.Null();
  write_key(out, "coins");
  engine ? out.Uint(engine->get_geton_amnt()) : out.Null();
  write_key(out, "language");
  // The language is known without an engine too, but is null then, like the engine's other fields.
  engine ? write_string(out, get_locale_name(ge_cur_locale)) : out.Null();
  write_key(out, "word");
  write_optional(out, engine ? wide_to_utf8(engine->get_cur_word()) : std::nullopt);
  write_key(out, "associations");
  if (engine) {
    write_associations(out, *engine);
  } else {
    out.Null();
  }
}

// Null says there is no readout to ask; an empty array says there is one, without keys or slots.
void write_play(JsonWriter& out) {
  const PlayReadout* play = get_play_readout();
  write_key(out, "pad");
  if (play) {
    out.StartArray();
    for (const PadKeyReadout& key : play->pad_keys()) {
      out.StartObject();
      write_key(out, "letter");
      write_string(out, key.letter);
      write_key(out, "filler");
      out.Bool(key.filler);
      write_key(out, "shown");
      out.Bool(key.shown);
      out.EndObject();
    }
    out.EndArray();
  } else {
    out.Null();
  }
  write_key(out, "strip");
  if (play) {
    out.StartArray();
    for (const StripSlotReadout& slot : play->strip_slots()) {
      out.StartObject();
      write_key(out, "letter");
      write_optional(out, slot.letter);
      out.EndObject();
    }
    out.EndArray();
  } else {
    out.Null();
  }
}

// Read from the local account's file; nothing is made when it is missing.
void write_services(JsonWriter& out) {
  std::string path = platform::FileUtils::instance().writablePath() + plugins::LocalGameServices::kStoreFile;
  GameStringManager* strings = get_string_manager();
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined counts as missing instead of
  // throwing. The string manager is required because it supplies the plugin configuration below.
  if (!strings || !std::filesystem::exists(path, ec)) {
    write_key(out, "achievements");
    out.Null();
    write_key(out, "leaderboard");
    out.Null();
    return;
  }
  try {
    plugins::LocalServicesStore store(path);
    plugins::PluginConfig config = plugins::parse_plugin_config(strings->get_plugin_config());
    write_key(out, "achievements");
    out.StartArray();
    for (const std::string& id : store.unlocked()) write_string(out, id);
    out.EndArray();
    write_key(out, "leaderboard");
    out.StartObject();
    // The boards come from the configuration and only their scores from the store, so a configured
    // board with no scores is still listed, as an empty array. Each score is an array of account
    // and number.
    for (const plugins::NamedId& board : config.leaderboards) {
      write_key(out, board.name.c_str());
      out.StartArray();
      for (const auto& [account, score] : store.scores(board.name)) {
        out.StartArray();
        write_string(out, account);
        out.Int64(score);
        out.EndArray();
      }
      out.EndArray();
    }
    out.EndObject();
  } catch (const SqlDatabaseException&) {
    // Unreadable: report it as not there; the game's own calls log it.
    write_key(out, "achievements");
    out.Null();
    write_key(out, "leaderboard");
    out.Null();
  }
}

}  // namespace

// The first test that matches wins, so the order matters: a pause is asked about before the word,
// and a pause with a word still set reads "between words". A started game with neither a pause nor
// a word reads "no game". The driver's wait_for compares these texts exactly, so changing one
// changes what requests must send.
std::optional<std::string> engine_state() {
  GameEngine* engine = get_game_engine();
  if (!engine) return std::nullopt;
  if (!engine->isGameStarted()) return "no game";
  if (engine->isGameFinished()) return "finished";
  if (engine->is_pause_between_words()) return "between words";
  return engine->has_word() ? "word" : "no game";
}

int shown_scene_id() {
  BaseScene* screen = get_running_screen();
  // -1 stands for no running screen.
  return screen ? screen->getID() : -1;
}

void write_game_state(JsonWriter& out) {
  write_scene(out);
  write_engine(out);
  write_play(out);
  write_services(out);
}

}  // namespace desktop
