// A rotated frame is stored turned in the texture, so it must fit with its
// width and height swapped: checked on an 8 x 16 texture that either form
// fills exactly.
#include <gtest/gtest.h>

#include <string>

#include "platform/resources/sheet_plist.h"

namespace {

std::string sheet_with_frame(const char* rect, bool rotated) {
  return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>f.png</key><dict>
      <key>frame</key><string>)") +
         rect + "</string>\n      <key>offset</key><string>{0,0}</string>\n      <key>rotated</key>" +
         (rotated ? "<true/>" : "<false/>") + R"(
      <key>sourceSize</key><string>{16,16}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>textureFileName</key><string>t.png</string>
    <key>size</key><string>{8,16}</string>
  </dict>
</dict></plist>)";
}

TEST(SheetRotatedFrame, FitsTheTextureWithItsSidesSwapped) {
  struct Case {
    const char* rect;  // unrotated size
    bool rotated;
    bool accepted;
  };
  const Case cases[] = {
      {"{{0,0},{16,8}}", true, true},    // 8 x 16 as stored
      {"{{0,0},{16,8}}", false, false},  // 16 wide
      {"{{0,0},{8,16}}", false, true},
      {"{{0,0},{8,16}}", true, false},  // stored 16 wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect << (c.rotated ? " rotated" : ""));
    std::string error;
    auto sheet = platform::parseSheet(sheet_with_frame(c.rect, c.rotated), error);
    EXPECT_EQ(sheet.has_value(), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_NE(error.find("lies outside the texture"), std::string::npos) << error;
    }
  }
}

}  // namespace
