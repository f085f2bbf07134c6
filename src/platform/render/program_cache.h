// Shader programs by name for the life of the process.
// It never drops a program.
//
// "standard" (textured, vertex-coloured) is always there; the game adds its
// own, e.g. the hue shader, on first use:
//
//   Program* p = ProgramCache::instance().find("hue_program");
//   if (!p) p = ProgramCache::instance().add("hue_program", vertexSrc, fragmentSrc);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/program.h"

namespace platform {

class ProgramCache {
 public:
  static ProgramCache& instance();

  // The program of that name, or nullptr.
  Program* find(const std::string& name) const;
  // Adds a program under `name` and returns it; an existing program of that
  // name is kept and returned instead, so nodes holding it stay valid.
  Program* add(const std::string& name, std::string vertexSource, std::string fragmentSource);
  Program* standard() const { return standard_; }
  // The program a draw command names; 0 and unknown handles give standard().
  Program* fromHandle(ProgramHandle handle) const;

  static constexpr const char* kStandard = "standard";

 private:
  ProgramCache();
  std::map<std::string, std::unique_ptr<Program>> programs_;
  std::vector<Program*> by_handle_;  // handle - 1
  Program* standard_;
};

}  // namespace platform
