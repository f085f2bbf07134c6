/*
 * Checks parse_json at and past its nesting limit, the wording of its refusals, and the config
 * tool's answer to the same kind of deep text. parse_json returns no value on success and the
 * reason as text on refusal, so the tests read an empty optional as accepted. The tool is run as a
 * separate process, and its exit status, output file and error text are examined.
 */
#include "text/json_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string nested(char open, char close, size_t levels) {
  return std::string(levels, open) + std::string(levels, close);
}

// {"a":{"a":...{}...}}
std::string nested_objects(size_t levels) {
  // The inner {} is a level itself, so the loop and the closing braces add levels - 1: for 3 the
  // text is {"a":{"a":{}}}. levels must be at least 1, as 0 would wrap the unsigned subtraction.
  std::string text;
  for (size_t i = 1; i < levels; ++i) text += "{\"a\":";
  return text + "{}" + std::string(levels - 1, '}');
}

TEST(ParseJson, RefusesNestingBeyondTheLimitWithoutRunningOutOfStack) {
  const struct {
    const char* what;
    std::string text;
    bool accepted;
  } cases[] = {
      {"arrays at the limit", nested('[', ']', kMaxJsonDepth), true},
      {"objects at the limit", nested_objects(kMaxJsonDepth), true},
      {"one array too deep", nested('[', ']', kMaxJsonDepth + 1), false},
      {"100,000 arrays", nested('[', ']', 100000), false},
      {"100,000 objects", nested_objects(100000), false},
      {"100,000 unclosed arrays", std::string(100000, '['), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rapidjson::Document document;
    std::optional<std::string> refused = parse_json(c.text, document);
    EXPECT_EQ(!refused, c.accepted);
    if (refused) {
      // The 64 is spelled out here and in the tool's test below, so a change of kMaxJsonDepth must
      // change both texts. The unclosed arrays must give this reason too, not a complaint about
      // their missing end.
      EXPECT_EQ(*refused, "nested deeper than 64 levels");
      EXPECT_TRUE(document.IsNull());
    }
  }
}

TEST(ParseJson, ReadsTheWholeTextAndSaysWhereItIsBroken) {
  rapidjson::Document document;
  EXPECT_EQ(parse_json(R"({"a": [1, "b"]})", document), std::nullopt);
  EXPECT_EQ(document["a"][1].GetString(), std::string("b"));

  // Offsets count from zero, so the second brace is at 3. The document still holds the object
  // parsed above, which a refusal must clear.
  EXPECT_EQ(parse_json("{} {", document), "offset 3: The document root must not be followed by other values.");
  EXPECT_TRUE(document.IsNull());
  EXPECT_EQ(parse_json("", document), "offset 0: The document is empty.");
}

TEST(EncipherConfigTool, RefusesDeeplyNestedJsonWithOneLine) {
  const std::string folder = ::testing::TempDir();
  const std::string deep = folder + "deep.json";
  const std::string output = folder + "deep.cfg";
  const std::string errors = folder + "deep.err";
  std::ofstream(deep) << "{\"android\": " << nested('[', ']', 100000) << "}";
  // An output left by an earlier run would fail the check that none was written.
  std::remove(output.c_str());
  const std::string command =
      STARLOOM_BINARY_DIR "/tools/encipher_config/encipher_config " + deep + " " + output + " 2>" + errors;
  // On POSIX, system() returns a wait status with the exit code in its second byte, so exit code 1
  // reads as 256.
  EXPECT_EQ(std::system(command.c_str()), 1 << 8);  // refused, not killed by a signal
  EXPECT_FALSE(std::ifstream(output).good());
  std::ifstream err(errors);
  std::string line, more;
  std::getline(err, line);
  EXPECT_EQ(line, "encipher_config: " + deep + ": nested deeper than 64 levels");
  EXPECT_FALSE(std::getline(err, more));
}

}  // namespace
