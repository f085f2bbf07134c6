// wordbase: checks a word list and builds the game's word base from it.
//   wordbase check <list> --lang en|ru
//   wordbase build <list> <out.db> --lang en|ru --version N
// Prints every refusal as file:line: reason and exits with 1 if there is one;
// a refused list builds nothing.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "wordbase/check_word_list.h"
#include "wordbase/summary.h"
#include "wordbase/word_base_writer.h"

namespace {

struct Options {
  std::string command;
  std::vector<std::string> files;
  std::optional<wordbase::Language> language;
  std::optional<int> version;
};

std::optional<int> versionNumber(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(text);
}

std::optional<Options> parse(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Options options{argv[1], {}, std::nullopt, std::nullopt};
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--lang" || arg == "--version") && i + 1 == argc) return std::nullopt;
    if (arg == "--lang") {
      options.language = wordbase::languageNamed(argv[++i]);
      if (!options.language) return std::nullopt;
    } else if (arg == "--version") {
      options.version = versionNumber(argv[++i]);
      if (!options.version) return std::nullopt;
    } else {
      options.files.push_back(arg);
    }
  }
  if (!options.language) return std::nullopt;
  if (options.command == "check" && options.files.size() == 1) return options;
  if (options.command == "build" && options.files.size() == 2 && options.version) return options;
  return std::nullopt;
}

int usage() {
  std::cerr << "usage: wordbase check <list> --lang en|ru\n"
               "       wordbase build <list> <out.db> --lang en|ru --version N\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) return usage();
  auto list = wordbase::checkWordListFile(options->files[0], *options->language);
  for (const auto& issue : list.issues) std::cerr << list.describe(issue) << "\n";
  if (!list.ok()) {
    std::cerr << list.fileName << ": " << list.errorCount() << " fault(s)"
              << (options->command == "build" ? ", nothing built" : "") << "\n";
    return 1;
  }
  if (list.entries.empty()) {
    std::cerr << list.fileName << ": no words\n";
    return 1;
  }
  std::cout << list.fileName << ": " << wordbase::summarize(list.entries);
  if (options->command == "check") return 0;
  std::string error;
  if (!wordbase::writeWordBase(list.entries, options->files[1], *options->version, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "wrote " << options->files[1] << " (version " << *options->version << ")\n";
  return 0;
}
