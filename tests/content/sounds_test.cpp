// The build synthesises every sound the game plays into assets/sound.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Checks that the built sounds exist, look like MP3 and, for the two music tracks, last long
// enough. The name list drives a cheap check of first bytes and size, while the music test walks
// frame headers to add up playing time.
std::vector<std::string> soundNames() {
  std::vector<std::string> names = {
      "soundtrack", "main_menu", "pressed", "5_min_left", "add_time__btn_appearance",
      "assocication_open", "crystall_bip", "delete_letters", "earn_tocken", "gift_activation",
      "final", "word_guessed", "hint_used", "task_change"};
  for (int i = 1; i <= 5; ++i) names.push_back("alien_speak_" + std::to_string(i) + "_en");
  for (int i = 1; i <= 6; ++i) names.push_back("alien_speak_" + std::to_string(i) + "_ru");
  for (int i = 1; i <= 10; ++i) names.push_back("letter" + std::to_string(i));
  return names;
}

bool looksLikeMp3(const std::string& bytes) {
  if (bytes.size() < 4) return false;
  if (bytes.compare(0, 3, "ID3") == 0) return true;
  // Plain char may be signed, so 0xFF could compare as -1 without the cast.
  auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
  return b0 == 0xFF && (b1 & 0xE0) == 0xE0;  // frame sync
}

// Walks the MPEG-1 Layer III frames (what lame writes at 44.1 kHz) and adds up their length.
double mp3Seconds(const std::string& bytes) {
  static const int kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int rates[4] = {44100, 48000, 32000, 0};
  size_t pos = 0;
  if (bytes.compare(0, 3, "ID3") == 0 && bytes.size() > 10) {
    // The tag size holds seven bits per byte and leaves out the 10-byte header: size bytes 0, 0,
    // 2, 1 give 257, so frames start at 267.
    pos = 10 + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F));
  }
  double seconds = 0;
  while (pos + 4 <= bytes.size()) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[pos + i]); };
    // The mask ignores the CRC flag, so FA and FB both pass. Anything else, such as a trailing
    // tag, ends the walk with the sum so far.
    if (b(0) != 0xFF || (b(1) & 0xFE) != 0xFA) break;  // MPEG-1 Layer III sync
    int bitrate = kbps[b(2) >> 4], rate = rates[(b(2) >> 2) & 3], padding = (b(2) >> 1) & 1;
    // Stopping on a zero table entry also avoids dividing by a zero rate.
    if (bitrate == 0 || rate == 0) break;
    // At 128 kbps and 44100 Hz this steps 417 bytes, or 418 with padding.
    pos += 144 * bitrate * 1000 / rate + padding;
    seconds += 1152.0 / rate;
  }
  return seconds;
}

}  // namespace

TEST(Sounds, EveryFileOfTheSoundTablesIsBuiltAsMp3) {
  for (const auto& name : soundNames()) {
    std::ifstream in(std::string(STARLOOM_ASSETS_DIR) + "/sound/" + name + ".mp3", std::ios::binary);
    ASSERT_TRUE(in) << name << " is missing";
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(looksLikeMp3(bytes)) << name;
    EXPECT_GT(bytes.size(), 1000u) << name;
  }
}

TEST(Sounds, MusicTracksLastAtLeastThirtySeconds) {
  for (const char* track : {"soundtrack", "main_menu"}) {
    std::ifstream in(std::string(STARLOOM_ASSETS_DIR) + "/sound/" + track + ".mp3", std::ios::binary);
    ASSERT_TRUE(in) << track;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GE(mp3Seconds(bytes), 30.0) << track;
  }
}
