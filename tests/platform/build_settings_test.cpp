#include <gtest/gtest.h>

#include "build_settings.h"

// The shipped content is made with these defaults; a changed default would make
// old settings and textures unreadable.
TEST(BuildSettings, KeysHaveFourNonZeroWords) {
  for (auto w : build_settings::cipher_key) EXPECT_NE(w, 0u);
  for (auto w : build_settings::texture_key) EXPECT_NE(w, 0u);
}
