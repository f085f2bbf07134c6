// Word lists as the word-list checker reads them, in both languages.
#include "fuzz_input.h"
#include "wordbase/check_word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (wordbase::Language language : {wordbase::Language::en, wordbase::Language::ru}) {
    wordbase::CheckedList list = wordbase::checkWordList(as_text(data, size), "fuzz.txt", language);
    for (const auto& issue : list.issues) list.describe(issue);
  }
  return 0;
}
