#pragma once
// The game's string manager: every text of the game in both languages, the
// count words with their plural forms, the letters of the letter pad and the
// addresses of the outside pages. Created first at start-up.
#include <random>
#include <string>
#include <vector>

#include "text/localized_strings.h"
#include "text/string_manager.h"

class GameStringManager : public StringManager {
 public:
  // One key of the letter pad; `fake` marks a filler that is not in the word.
  struct LetterDescriptor {
    char32_t letter = 0;
    bool fake = false;
    bool operator==(const LetterDescriptor&) const = default;
  };
  static constexpr size_t kPadLetters = 14;

  // Constructed and filled, autoreleased; null when the filling fails. The
  // constructor also sets part 3 of the texture-archive key.
  static GameStringManager* create();
  GameStringManager();
  bool init();

  // The fourteen pad letters for `word`: the stored fillers first (as many as
  // fit), then random letters of the current alphabet, then the word's own
  // letters, all shuffled. `new_fillers` receives every filler used, in order;
  // the caller stores it when it differs from `stored_fillers`. A word longer
  // than fourteen letters is cut to fourteen (logged).
  virtual std::vector<LetterDescriptor> fillLettersSet(const std::u32string& word, const std::u32string& stored_fillers,
                                                       std::u32string& new_fillers);

  // The noun that follows the number n in the current language ("5 слов").
  virtual const char32_t* getWordsTextString(int n);
  virtual const char32_t* getMinutesString(int n);
  virtual const char32_t* getCryptocoinString(int n);
  virtual const char32_t* getCrystallsString(int n);

  virtual std::string getMarketLink();
  virtual std::string getGame1MarketLink();  // "" when there is no such game
  virtual std::string getGame2MarketLink();
  virtual std::string getPolicyLink();

  // Tests fix the letter draws and the shuffle.
  void seed_random(unsigned seed) { random_.seed(seed); }

 private:
  char32_t random_filler();
  void shuffle(std::vector<LetterDescriptor>& letters);

  std::mt19937 random_;
};
