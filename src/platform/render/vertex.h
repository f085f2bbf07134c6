// The one vertex layout every program draws with.
#pragma once

#include <cstdint>

namespace platform {

struct Vertex {
  float x, y;          // clip space
  float u, v;          // texture coordinates, v down from the top row
  uint8_t r, g, b, a;  // premultiplied colour
};

enum VertexAttribute : unsigned {
  kPositionAttribute = 0,
  kTexCoordAttribute = 1,
  kColorAttribute = 2,
};

}  // namespace platform
