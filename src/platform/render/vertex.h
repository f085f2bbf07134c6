// The vertex layout the GL renderer uploads.
// Nodes do not build these; they submit world-space vertices.
//
// The vertex layout the GL renderer uploads: a command's world-space
// Vertex2D turned into clip space. Every program reads these attributes.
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
