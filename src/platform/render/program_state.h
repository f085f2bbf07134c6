// A node's own uniforms for its program: floats and callbacks.
// Other kinds of uniform are set by a callback, not held here.
//
// What one node asks of its program: float uniforms and uniform callbacks.
//
// A node with a state of its own is drawn in a batch of its own, right after
// its float uniforms are set and its callbacks have run, so the values are
// per node even when many nodes share one program.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/ref.h"

namespace platform {

class Program;

struct Uniform {
  std::string name;
  int location = -1;  // -1: the program has no such uniform
};

class ProgramState : public Ref {
 public:
  // Runs just before the node draws, with the program in use.
  using UniformCallback = std::function<void(Program& program, const Uniform& uniform)>;

  // Autoreleased; nullptr without a program.
  static ProgramState* create(Program* program);

  Program* program() const { return program_; }

  void setUniformFloat(const std::string& name, float value) { floats_[name] = value; }
  void setUniformCallback(const std::string& name, UniformCallback callback) {
    callbacks_[name] = std::move(callback);
  }

  const std::map<std::string, float>& floatUniforms() const { return floats_; }
  const std::map<std::string, UniformCallback>& uniformCallbacks() const { return callbacks_; }

  // Sets the uniforms on the program in use (GL renderer only).
  void apply();

 private:
  explicit ProgramState(Program* program) : program_(program) {}

  Program* program_;  // owned by the program cache
  std::map<std::string, float> floats_;
  std::map<std::string, UniformCallback> callbacks_;
};

}  // namespace platform
