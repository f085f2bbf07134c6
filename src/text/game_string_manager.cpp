/*
 * Fills the string manager's tables once and picks the noun form that goes with a number. The
 * constructor sets the cipher key, which init needs to encipher the signature; init then builds
 * the whole table locally and hands it to the base class in index order. Count nouns come from
 * constant tables through count_word, which reads the current locale at each call.
 */
#include "text/game_string_manager.h"

#include "build_settings.h"
#include "platform/base/create.h"
#include "platform/resources/texture_key.h"
#include "text/outside_links.h"
#include "text/string_table.h"

namespace {

// Russian forms for the last digit 0, 1, 2-4 and 5-9 (11-19 take the first);
// English singular and plural.
struct CountWord {
  const char32_t* ru_zero;
  const char32_t* ru_one;
  const char32_t* ru_few;
  const char32_t* ru_many;
  const char32_t* en_one;
  const char32_t* en_other;
};

constexpr CountWord kWords = {U"слов", U"слово", U"слова", U"слов", U"word", U"words"};
constexpr CountWord kCryptocoins = {U"криптомонет", U"криптомонета", U"криптомонеты",
                                    U"криптомонет", U"crypto-coin",  U"crypto-coins"};
constexpr CountWord kCrystalls = {U"кристаллов", U"кристалл", U"кристалла", U"кристаллов", U"crystall", U"crystalls"};
// The Russian singular is the accusative "минуту", so the surrounding phrase has to call for that
// case.
constexpr CountWord kMinutes = {U"минут", U"минуту", U"минуты", U"минут", U"minute", U"minutes"};

const char32_t* count_word(const CountWord& word, int n) {
  if (ge_cur_locale == GE_LOCALE_EN) return n == 1 ? word.en_one : word.en_other;
  // The teens are tested before the last digit: 111 gives 11 and takes "слов", while 121 gives 21,
  // falls through and takes "слово".
  if (n % 100 >= 10 && n % 100 <= 19) return word.ru_zero;
  const int digit = n % 10;
  if (digit < 0) return word.ru_few;  // a negative count
  if (digit == 0) return word.ru_zero;
  if (digit == 1) return word.ru_one;
  return digit <= 4 ? word.ru_few : word.ru_many;
}

// Each byte becomes one element with no UTF-8 decoding, so the text must be ASCII.
std::u32string widen_ascii(const char* text) {
  return std::u32string(text, text + std::char_traits<char>::length(text));
}

// The game's own signature; nothing reads it back.
constexpr const char* kSignature = "Starloom word game 2026";

// Writes by index without a bounds check, so each listed index must be below the table's size. An
// index missing from a list keeps an empty text in that language.
void fill_texts(std::vector<StringManager::localized_str_entry>& table) {
  for (const auto& text : russian_texts()) table[text.index][GE_LOCALE_RU] = text.text;
  for (const auto& text : english_texts()) table[text.index][GE_LOCALE_EN] = text.text;
}

void fill_links(std::vector<StringManager::localized_str_entry>& table) {
  using namespace outside_links;
  // Assigning the whole entry sets both languages at once, Russian first as GameLocales orders
  // them, and replaces whatever fill_texts put there.
  table[GE_STR_MAKER_SITE_LINK] = {widen_ascii(maker_site[0]), widen_ascii(maker_site[1])};
  table[GE_STR_FB_HELP_LINK] = {widen_ascii(facebook_help[0]), widen_ascii(facebook_help[1])};
  table[GE_STR_FB_PAGE_LINK] = {widen_ascii(facebook_page[0]), widen_ascii(facebook_page[1])};
  table[GE_STR_VK_PAGE_LINK] = {widen_ascii(vk_page), widen_ascii(vk_page)};
}

}  // namespace

GameStringManager::GameStringManager() : random_(std::random_device{}()) {
  set_cipher_key(build_settings::cipher_key);
  platform::setTextureKeyPart(3, build_settings::texture_key[3]);
}

GameStringManager* GameStringManager::create() { return platform::createAndInit<GameStringManager>(); }

// Entries are appended to the base's tables, so a second call would add duplicates behind the
// first set rather than replace it.
bool GameStringManager::init() {
  std::vector<localized_str_entry> table(GE_STR_COUNT);
  fill_texts(table);
  fill_links(table);
  // Appending in order makes an entry's position equal its GE_STR_ index, which
  // get_localized_string relies on.
  for (auto& entry : table) add_localized_entry(std::move(entry));
  std::string signature;
  // The signature's 23 characters become 8 * (23 / 4 + 1) = 48 hexadecimal digits.
  encryptAnyString(kSignature, signature);
  add_encrypted_entry({"", signature});
  return true;
}

// These four return pointers to string literals, which stay valid even after the manager is gone.
const char32_t* GameStringManager::getWordsTextString(int n) { return count_word(kWords, n); }
const char32_t* GameStringManager::getMinutesString(int n) { return count_word(kMinutes, n); }
const char32_t* GameStringManager::getCryptocoinString(int n) { return count_word(kCryptocoins, n); }
const char32_t* GameStringManager::getCrystallsString(int n) { return count_word(kCrystalls, n); }

std::string GameStringManager::getMarketLink() { return outside_links::market; }
std::string GameStringManager::getGame1MarketLink() { return outside_links::game1_market; }
std::string GameStringManager::getGame2MarketLink() { return outside_links::game2_market; }
std::string GameStringManager::getPolicyLink() { return outside_links::privacy_policy; }
