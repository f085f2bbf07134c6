/*
 * Copies all three parts, so pointers from an earlier getWord may dangle.
 */
#include "storage/word_descriptor.h"

void WordDescriptor::set(int new_id, const std::u32string& new_word, const std::vector<std::u32string>& new_tips) {
  id = new_id;
  word = new_word;
  tips = new_tips;
}
