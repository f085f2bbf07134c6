/*
 * Owns programs by name and numbers them from 1 in the order they are added, so a handle is an
 * index plus one.
 */
#include "platform/render/program_cache.h"

namespace platform {

ProgramCache& ProgramCache::instance() {
  static ProgramCache cache;
  return cache;
}

// standard_ is declared last, so both containers exist when add() fills them; the standard program
// gets handle 1.
ProgramCache::ProgramCache()
    : standard_(add(kStandard, Program::kStandardVertexShader, Program::kStandardFragmentShader)) {}

Program* ProgramCache::find(const std::string& name) const {
  auto found = programs_.find(name);
  return found == programs_.end() ? nullptr : found->second.get();
}

Program* ProgramCache::fromHandle(ProgramHandle handle) const {
  if (handle == 0 || handle > by_handle_.size()) return standard_;
  return by_handle_[handle - 1];
}

Program* ProgramCache::add(const std::string& name, std::string vertexSource,
                           std::string fragmentSource) {
  auto& slot = programs_[name];
  if (!slot) {
    slot = std::make_unique<Program>(std::move(vertexSource), std::move(fragmentSource));
    by_handle_.push_back(slot.get());
    slot->handle_id_ = ProgramHandle(by_handle_.size());
  }
  return slot.get();
}

}  // namespace platform
