#pragma once
// A player for the benchmarks, through the automation driver in-process:
// the same taps and waits the end-to-end scripts use (tests/e2e/player.py),
// so the measured frames come from the screens as a player reaches them.
//
//   bench::Player player;
//   player.through_tutorial();       // from a new player's menu to a word
//   player.spell(word, 1);           // all but the last letter
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>

#include "desktop/automation/driver.h"

namespace bench {

class Player {
 public:
  // Answers the request; ends the benchmark when it fails and `check`.
  rapidjson::Document ask(const std::string& line, bool check = true) {
    rapidjson::Document answer;
    answer.Parse(driver_.handle(line).c_str());
    if (check && (!answer.IsObject() || !answer["ok"].GetBool())) {
      std::fprintf(stderr, "bench: %s failed: %s\n", line.c_str(),
                   answer.IsObject() && answer.HasMember("error") ? answer["error"].GetString() : "?");
      std::exit(1);
    }
    return answer;
  }
  // Taps as a player would: a tap an achievement notice takes only closes
  // it, so the player taps again.
  void tap(const std::string& id) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      rapidjson::Document answer = ask(R"({"cmd":"tap","id":")" + id + R"("})");
      std::string taken = answer["taken_by"].IsString() ? answer["taken_by"].GetString() : "";
      if (taken.find("AchievementNotice") == std::string::npos && !taken.starts_with("UnlockBanner")) return;
      advance(0.1);
    }
  }
  void advance(double seconds) { ask(R"({"cmd":"advance","seconds":)" + std::to_string(seconds) + "}"); }
  void wait_for(const std::string& what, const std::string& value, double seconds) {
    ask(R"({"cmd":"wait_for","seconds":)" + std::to_string(seconds) + R"(,")" + what + R"(":")" + value + R"("})");
  }
  std::string word() { return ask(R"({"cmd":"state"})")["word"].GetString(); }

  // From a new player's menu: the play button, the tutorial's pages, and
  // the play screen with its first word.
  void through_tutorial() {
    tap("MainMenuScene/play");
    wait_for("scene", "DemoScene", 2);
    for (int page = 0; page < 3; ++page) {
      wait_for("id", "DemoScene/continue", 12);
      tap("DemoScene/continue");
    }
    wait_for("scene", "PlayScene", 2);
    wait_for("engine", "word", 2);
    advance(1.5);  // the hint desk flies in
  }

  // Taps the pad's keys for the letters of `word` but the last `leave`,
  // into the empty slots, a tenth of a second apart.
  void spell(const std::string& word, size_t leave) {
    std::u32string letters = to_u32(word);
    for (size_t slot = 0; slot + leave < letters.size(); ++slot) {
      rapidjson::Document state = ask(R"({"cmd":"state"})");
      if (state["strip"][rapidjson::SizeType(slot)]["letter"].IsString()) continue;  // opened already
      tap_letter(letters[slot]);
      advance(0.1);
    }
  }
  // The id of a pad key that shows `letter` and is not used yet.
  std::string key_for(char32_t letter) {
    rapidjson::Document state = ask(R"({"cmd":"state"})");
    const auto& pad = state["pad"];
    std::map<int, std::string> ids = key_ids();
    for (rapidjson::SizeType n = 0; n < pad.Size(); ++n) {
      const auto& key = pad[n];
      if (!key["shown"].GetBool() || !key["letter"].IsString()) continue;
      std::u32string shown = to_u32(key["letter"].GetString());
      if (shown.size() == 1 && fold(shown[0]) == fold(letter) && ids.count(int(n))) return ids[int(n)];
    }
    std::fprintf(stderr, "bench: no key shows a letter of the word\n");
    std::exit(1);
  }
  void tap_letter(char32_t letter) { tap(key_for(letter)); }

 private:
  std::map<int, std::string> key_ids() {
    static const std::regex key(R"(/AvailableLetters/key_(\d+)$)");
    std::map<int, std::string> ids;
    rapidjson::Document tree = ask(R"({"cmd":"tree"})");
    for (const auto& node : tree["nodes"].GetArray()) {
      std::string id = node["id"].GetString();
      std::smatch found;
      if (std::regex_search(id, found, key)) ids[std::stoi(found[1])] = id;
    }
    return ids;
  }
  static std::u32string to_u32(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
      char32_t code = extra == 0 ? c : c & (0x3F >> extra);
      for (int k = 1; k <= extra && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
      out.push_back(code);
      i += size_t(extra) + 1;
    }
    return out;
  }
  // Latin and Cyrillic capitals to small letters; ё as е is not folded.
  static char32_t fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
  }

  desktop::AutomationDriver driver_{{}};
};

}  // namespace bench
