// Shader programs (GLSL ES 1.00), compiled on first use.
// It loads no files; the sources are given as text.
//
// A program keeps its two sources and is compiled on first use by the GL
// renderer, so nodes, caches and program states work headless too.
//
// Every program is fed the same vertices: attribute `a_position` (vec4, already
// in clip space: nodes are transformed on the CPU), `a_texCoord` (vec2) and
// `a_color` (vec4, premultiplied node colour and opacity). The texture is
// uniform sampler2D `u_texture`. The standard vertex shader passes them on as
// varyings `v_texCoord` and `v_color`. kFragmentShaderHead declares those
// two, `u_texture` and the default precision, so a custom fragment shader is
// that head followed by its own uniforms and main():
//
//   std::string(Program::kFragmentShaderHead) + "uniform float u_level; void main() {...}"
#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/renderer.h"

namespace platform {

class Program {
 public:
  static const char* const kStandardVertexShader;
  static const char* const kStandardFragmentShader;  // texel times vertex colour
  static const char* const kFragmentShaderHead;

  Program(std::string vertexSource, std::string fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const std::string& vertexSource() const { return vertex_source_; }
  const std::string& fragmentSource() const { return fragment_source_; }
  // What draw commands carry; given by the program cache (0 outside it).
  ProgramHandle handle() const { return handle_id_; }

  // The GL side, for the renderer (needs a current context). Compiles and
  // links once per context; later calls give the first outcome. A failure
  // is logged once, with the compiler's log, and kept in linkError().
  bool link();
  const std::string& linkError() const { return link_error_; }
  unsigned glHandle() const { return handle_; }
  // Location of a uniform, -1 when the program has none of that name.
  int uniformLocation(const std::string& name);

 private:
  friend class ProgramCache;

  ProgramHandle handle_id_ = 0;
  std::string vertex_source_;
  std::string fragment_source_;
  unsigned handle_ = 0;
  unsigned generation_ = 0;  // context the handle belongs to; 0: not tried
  std::string link_error_;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace platform
