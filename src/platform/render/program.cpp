/*
 * Builds GL programs from source text and remembers the result per context. link() compiles both
 * shaders, ties the attributes to the fixed slots of vertex.h and stores the program name;
 * uniformLocation() then answers from a map filled as names are asked for. After a context change
 * link() has to run before uniformLocation(), because only link() compares generations and clears
 * the old name and locations.
 */
#include "platform/render/program.h"

#include <GLES2/gl2.h>

#include <vector>

#include "platform/base/log.h"
#include "platform/render/gl_context_generation.h"
#include "platform/render/vertex.h"

namespace platform {

const char* const Program::kStandardVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_Position = a_position;
  v_texCoord = a_texCoord;
  v_color = a_color;
}
)";

// A macro so that the standard shader is one literal, ready before any
// static constructor could ask for it.
#define STARLOOM_FRAGMENT_SHADER_HEAD \
  "#ifdef GL_ES\n"                    \
  "precision mediump float;\n"        \
  "#endif\n"                          \
  "varying vec2 v_texCoord;\n"        \
  "varying vec4 v_color;\n"           \
  "uniform sampler2D u_texture;\n"

const char* const Program::kFragmentShaderHead = STARLOOM_FRAGMENT_SHADER_HEAD;

const char* const Program::kStandardFragmentShader = STARLOOM_FRAGMENT_SHADER_HEAD R"(
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

#undef STARLOOM_FRAGMENT_SHADER_HEAD

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the closing zero in the length and reports 0 when there is no log; the one byte kept
  // then still makes an empty string.
  std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
  (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader does not compile: " + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertex_source_(std::move(vertexSource)), fragment_source_(std::move(fragmentSource)) {}

Program::~Program() {
  // GL may hand out the same number again in a newer context, where deleting it would destroy some
  // other program.
  if (handle_ && generation_ == glContextGeneration()) glDeleteProgram(handle_);
}

bool Program::link() {
  // Before the first context both counts are 0, so this returns false without calling GL. The
  // generation is stored below before compiling, so a failed build is not tried again in the same
  // context.
  if (generation_ == glContextGeneration()) return handle_ != 0;
  // A program of an older context died with it.
  generation_ = glContextGeneration();
  handle_ = 0;
  link_error_.clear();
  locations_.clear();
  GLuint vs = compile(GL_VERTEX_SHADER, vertex_source_, link_error_);
  GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment_source_, link_error_) : 0;
  if (vs && fs) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute slots take effect only at link time, so they are bound before glLinkProgram.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) {
      handle_ = program;
    } else {
      link_error_ = "program does not link: " + infoLog(program, true);
      glDeleteProgram(program);
    }
  }
  // A linked program keeps its attached shaders alive; they are only marked here and go when it is
  // deleted.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!handle_) log("shader program: %s", link_error_.c_str());
  return handle_ != 0;
}

int Program::uniformLocation(const std::string& name) {
  if (!handle_) return -1;
  auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  int location = glGetUniformLocation(handle_, name.c_str());
  // A -1 is kept as well, so a missing name costs one GL query per context.
  locations_.emplace(name, location);
  return location;
}

}  // namespace platform
