// wordbase: checks a word list and builds the game's word base from it.
//   wordbase check <list> --lang en|ru [--strict]
//   wordbase build <list> <out.db> --lang en|ru --version N [--strict]
//   wordbase ids <list> --lang en|ru       prints the table of shipped ids
// Prints every refusal (check: every warning too) as file:line: reason, then
// a summary, and exits with 1 if there is a refusal; with --strict, [strict]
// warnings are refusals too. A refused list builds nothing.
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
  bool strict = false;
};

std::optional<int> versionNumber(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(text);
}

std::optional<Options> parse(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Options options{argv[1], {}, std::nullopt, std::nullopt, false};
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--lang" || arg == "--version") && i + 1 == argc) return std::nullopt;
    if (arg == "--lang") {
      options.language = wordbase::languageNamed(argv[++i]);
      if (!options.language) return std::nullopt;
    } else if (arg == "--version") {
      options.version = versionNumber(argv[++i]);
      if (!options.version) return std::nullopt;
    } else if (arg == "--strict") {
      options.strict = true;
    } else {
      options.files.push_back(arg);
    }
  }
  if (!options.language) return std::nullopt;
  const bool oneList = options.command == "check" || options.command == "ids";
  if (oneList && options.files.size() == 1) return options;
  if (options.command == "build" && options.files.size() == 2 && options.version) return options;
  return std::nullopt;
}

int usage() {
  std::cerr << "usage: wordbase check <list> --lang en|ru [--strict]\n"
               "       wordbase build <list> <out.db> --lang en|ru --version N [--strict]\n"
               "       wordbase ids <list> --lang en|ru\n";
  return 2;
}

// A build prints only what refuses the list; check prints every warning too.
bool shown(const wordbase::Issue& issue, const Options& options) {
  return options.command == "check" || !issue.warning || (options.strict && issue.strict);
}

// The verdict line of a refused list.
std::string refusal(const wordbase::CheckedList& list, const Options& options) {
  std::string text = list.fileName + ": " + std::to_string(list.errorCount()) + " fault(s)";
  if (options.strict) text += ", " + std::to_string(list.strictCount()) + " [strict] warning(s)";
  return text + (options.command == "build" ? ", nothing built" : "");
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) return usage();
  auto list = wordbase::checkWordListFile(options->files[0], *options->language);
  for (const auto& issue : list.issues) {
    if (shown(issue, *options)) std::cerr << list.describe(issue) << "\n";
  }
  if (options->command != "ids") std::cout << list.fileName << ": " << wordbase::summarize(list);
  if (options->command == "build" && list.warningCount() > 0) {
    std::cout << "(wordbase check " << list.fileName << " lists the warnings)\n";
  }
  if (!list.ok(options->strict)) {
    std::cerr << refusal(list, *options) << "\n";
    return 1;
  }
  if (list.entries.empty()) {
    std::cerr << list.fileName << ": no words\n";
    return 1;
  }
  if (options->command == "ids") {
    std::cout << wordbase::formatShippedIds(list.entries, list.notes);
    return 0;
  }
  if (options->command == "check") return 0;
  std::string error;
  if (!wordbase::writeWordBase(list.entries, options->files[1], *options->version, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "wrote " << options->files[1] << " (version " << *options->version << ")\n";
  return 0;
}
