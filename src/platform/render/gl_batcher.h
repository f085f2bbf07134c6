// Collects triangles and draws them in as few GL calls as it can.
// It sorts nothing; draw order is kept.
//
// Consecutive triangles that share texture, program and program state go
// into one glDrawElements; anything else starts a new batch. Needs a current
// GL context; the renderer owns one batcher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/vertex.h"

namespace platform {

class Program;
class ProgramState;

struct BatchKey {
  unsigned texture = 0;  // GL name
  Program* program = nullptr;
  ProgramState* state = nullptr;  // nullptr: the program's defaults
  bool operator==(const BatchKey&) const = default;
};

class GlBatcher {
 public:
  GlBatcher();
  ~GlBatcher();
  GlBatcher(const GlBatcher&) = delete;
  GlBatcher& operator=(const GlBatcher&) = delete;

  // Adds triangles; `indices` count from the first of `vertices`.
  void add(const BatchKey& key, const Vertex* vertices, std::size_t vertexCount,
           const uint16_t* indices, std::size_t indexCount);
  // Two triangles from four corners in the order bottom-left, bottom-right,
  // top-left, top-right.
  void addQuad(const BatchKey& key, const Vertex corners[4]);
  // Draws what is pending.
  void flush();

  int drawCalls() const { return draw_calls_; }
  void resetDrawCalls() { draw_calls_ = 0; }

 private:
  void bindKey();

  BatchKey key_;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  unsigned buffers_[2] = {0, 0};
  int draw_calls_ = 0;
};

}  // namespace platform
