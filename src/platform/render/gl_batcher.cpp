/*
 * Collects triangles that share one BatchKey and draws them with a single call. add() appends
 * while the key stays the same and the vertices fit, and otherwise has flush() draw the old batch
 * first. Since drawing is delayed, a caller has to flush() before changing GL state that must not
 * affect the waiting triangles, and after the last add().
 */
#include "platform/render/gl_batcher.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "platform/render/program.h"
#include "platform/render/program_state.h"

namespace platform {
namespace {
constexpr size_t kMaxVertices = 65536;  // 16-bit indices
}

GlBatcher::GlBatcher() {
  glGenBuffers(2, buffers_);
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

GlBatcher::~GlBatcher() { glDeleteBuffers(2, buffers_); }

void GlBatcher::add(const BatchKey& key, const Vertex* vertices, size_t vertexCount,
                    const uint16_t* indices, size_t indexCount) {
  // A mesh over the limit is dropped whole, since even an empty batch could not hold it.
  if (vertexCount == 0 || vertexCount > kMaxVertices) return;
  if (!(key == key_) || vertices_.size() + vertexCount > kMaxVertices) {
    flush();
    key_ = key;
  }
  // Read after the possible flush. Incoming indices count from 0 within their own mesh: with 4
  // vertices waiting, a quad's 0, 1, 2, 2, 1, 3 become 4, 5, 6, 6, 5, 7.
  auto base = uint16_t(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (size_t i = 0; i < indexCount; ++i) indices_.push_back(uint16_t(base + indices[i]));
}

void GlBatcher::addQuad(const BatchKey& key, const Vertex corners[4]) {
  // Corners 1 and 2 are the diagonal both triangles share, so 0 and 3 must be opposite corners.
  static const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
  add(key, corners, 4, quad, 6);
}

void GlBatcher::bindKey() {
  glUseProgram(key_.program->glHandle());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, key_.texture);
  int sampler = key_.program->uniformLocation("u_texture");
  // The location is negative when the program has no such uniform.
  if (sampler >= 0) glUniform1i(sampler, 0);
  if (key_.state) key_.state->apply();
}

void GlBatcher::flush() {
  if (indices_.empty() || !key_.program) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  // If link() returns false, the batch is dropped and not counted as a draw call.
  if (key_.program->link()) {
    bindKey();
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kTexCoordAttribute);
    glEnableVertexAttribArray(kColorAttribute);
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    // GL_TRUE scales the bytes 0 to 255 to 0.0 to 1.0 for the shader.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    // With an element buffer bound, the last argument is an offset into it, so null means its
    // start.
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++draw_calls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
