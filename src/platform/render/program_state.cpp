/*
 * Hands a node's stored uniforms to GL, floats first and callbacks after, so a callback can
 * override a float of the same name.
 */
#include "platform/render/program_state.h"

#include <GLES2/gl2.h>

#include <new>

#include "platform/render/program.h"

namespace platform {

ProgramState* ProgramState::create(Program* program) {
  if (!program) return nullptr;
  auto* state = new (std::nothrow) ProgramState(program);
  if (state) state->autorelease();
  return state;
}

void ProgramState::apply() {
  for (const auto& [name, value] : floats_) {
    int location = program_->uniformLocation(name);
    if (location >= 0) glUniform1f(location, value);
  }
  for (const auto& [name, callback] : callbacks_) {
    // Callbacks run even when the location is -1.
    if (callback) callback(*program_, Uniform{name, program_->uniformLocation(name)});
  }
}

}  // namespace platform
