// Includes run one way: a folder of src/ includes itself and the folders the
// README's folder table lets it, never one above it. The table is the rule;
// this test reads it and every include of the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
  std::string folder;
  std::set<std::string> allowed;  // besides itself
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Rows "| `src/<folder>/` | holds | may include |", top layer first. "all
// below" allows every later row; otherwise the column lists folders in
// backticks ("itself only" lists none).
std::vector<Layer> read_layers(const std::string& readme) {
  static const std::regex row(R"(^\| `src/([a-z_]+)/` \|[^|]*\| ([^|]*)\|\s*$)");
  std::vector<Layer> layers;
  std::vector<std::string> may_include;
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, row)) continue;
    layers.push_back({match[1], {}});
    may_include.push_back(match[2]);
  }
  static const std::regex name("`([a-z_]+)`");
  for (size_t i = 0; i < layers.size(); ++i) {
    if (may_include[i].find("all below") != std::string::npos) {
      for (size_t j = i + 1; j < layers.size(); ++j) layers[i].allowed.insert(layers[j].folder);
      continue;
    }
    for (std::sregex_iterator it(may_include[i].begin(), may_include[i].end(), name), end; it != end; ++it)
      layers[i].allowed.insert((*it)[1]);
  }
  return layers;
}

// "file: includes folder/..." for every include of a known folder that the
// including folder may not use.
std::vector<std::string> upward_includes(const fs::path& src, const std::vector<Layer>& layers) {
  std::map<std::string, const Layer*> by_folder;
  for (const Layer& layer : layers) by_folder[layer.folder] = &layer;
  static const std::regex include(R"(#include "([a-z_]+)/)");
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    std::string top = fs::relative(path, src).begin()->string();
    auto owner = by_folder.find(top);
    if (owner == by_folder.end()) {
      faults.push_back(path.string() + ": its folder is not in the README's table");
      continue;
    }
    std::string text = read_file(path);
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
      std::string used = (*it)[1];
      if (used == top || !by_folder.count(used) || owner->second->allowed.count(used)) continue;
      faults.push_back(fs::relative(path, src).string() + ": includes " + used + "/");
    }
  }
  return faults;
}

}  // namespace

TEST(Layers, NoFolderIncludesOneAboveIt) {
  std::vector<Layer> layers = read_layers(read_file(fs::path(STARLOOM_SOURCE_DIR) / "README.md"));
  ASSERT_GE(layers.size(), 10u) << "the README's folder table was not found";
  EXPECT_EQ(layers.back().folder, "platform");
  std::vector<std::string> faults = upward_includes(fs::path(STARLOOM_SOURCE_DIR) / "src", layers);
  std::string listed;
  for (const std::string& fault : faults) listed += fault + "\n";
  EXPECT_TRUE(faults.empty()) << listed;
}

TEST(Layers, TheTableReadsBothForms) {
  std::vector<Layer> layers = read_layers(
      "| `src/top/` | a | all below |\n"
      "| `src/mid/` | b | `low` |\n"
      "| `src/low/` | c | itself only |\n");
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].allowed, (std::set<std::string>{"mid", "low"}));
  EXPECT_EQ(layers[1].allowed, (std::set<std::string>{"low"}));
  EXPECT_TRUE(layers[2].allowed.empty());
}
