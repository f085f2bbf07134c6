/*
 * Starts the record afresh at beginFrame and appends one entry per submitted command, so the lists
 * cover a single frame.
 */
#include "platform/render/null_renderer.h"

namespace platform {

void NullRenderer::beginFrame(const Size& viewSize) {
  view_size_ = viewSize;
  visited_.clear();
  submitted_.clear();
}

void NullRenderer::submit(const DrawCommand& command) {
  submitted_.push_back({command.texture, command.program, command.programState, command.vertexCount,
                        command.indexCount});
}

}  // namespace platform
