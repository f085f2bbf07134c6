#pragma once
// One hidden word as read from a word base: its `_id`, its text and its
// associations (the hint words), in the base's row order and never empty.
// A default descriptor is empty: id 0, no text, no associations.
#include <string>
#include <vector>

class WordDescriptor {
 public:
  WordDescriptor() = default;
  WordDescriptor(const WordDescriptor&) = default;
  WordDescriptor& operator=(const WordDescriptor&) = default;
  virtual ~WordDescriptor() = default;

  // True when the word has no text, whatever the id and associations hold.
  virtual bool isEmpty() const { return word.empty(); }
  virtual int getID() const { return id; }
  // Zero-terminated; valid while the descriptor lives unchanged.
  virtual const char32_t* getWord() const { return word.c_str(); }
  virtual const std::vector<std::u32string>& getTips() const { return tips; }
  virtual void set(int new_id, const std::u32string& new_word, const std::vector<std::u32string>& new_tips);

 private:
  int id = 0;
  std::u32string word;
  std::vector<std::u32string> tips;
};
