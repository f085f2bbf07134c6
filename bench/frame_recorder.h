#pragma once
// Stands between the director and the GL renderer for one frame and writes
// down each break of a batch with its reason: the drawing node and how its
// command differs from the one before (a shader of its own such as a
// hue-shifted sprite, a label's font page, a shape, a sheet change, a loose
// picture). Everything is passed on unchanged, so the GL calls are the same.
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/render/gl_renderer.h"
#include "platform/resources/texture.h"
#include "platform/scene/label.h"
#include "platform/scene/node.h"

namespace bench {

class BreakRecorder : public platform::Renderer {
 public:
  // `sheets`: the handles of the sprite sheets' textures.
  BreakRecorder(platform::GlRenderer& gl, std::set<platform::TextureHandle> sheets)
      : gl_(gl), sheets_(std::move(sheets)) {}

  struct Break {
    std::string node;
    std::string reason;
  };
  const std::vector<Break>& breaks() const { return breaks_; }
  // Reason → how many breaks it made.
  std::map<std::string, int> tally() const {
    std::map<std::string, int> counts;
    for (const Break& b : breaks_) ++counts[b.reason];
    return counts;
  }

  void setClearColor(const platform::Color4F& color) override { gl_.setClearColor(color); }
  void beginFrame(const platform::Size& size) override {
    breaks_.clear();
    first_ = true;
    gl_.beginFrame(size);
  }
  void onVisit(const platform::Node& node) override { node_ = &node; }
  void submit(const platform::DrawCommand& command) override {
    Key key{command.texture, command.program, command.programState};
    if (first_ || !(key == last_)) breaks_.push_back({name_of(node_), first_ ? "first batch" : reason(key)});
    first_ = false;
    last_ = key;
    gl_.submit(command);
  }
  void endFrame() override { gl_.endFrame(); }
  int drawCallsSoFar() override { return gl_.drawCallsSoFar(); }

 private:
  struct Key {
    platform::TextureHandle texture;
    platform::ProgramHandle program;
    const void* state;
    bool operator==(const Key&) const = default;
  };

  std::string reason(const Key& key) const {
    if (key.state != last_.state || key.program != last_.program) return "shader state (hue-shifted sprite)";
    bool label = dynamic_cast<const platform::Label*>(node_) ||
                 (node_ && dynamic_cast<const platform::Label*>(node_->getParent()));
    if (label) return "label (font page)";
    if (key.texture == 0) return "shape (untextured)";
    if (last_.texture == 0) return "after a shape";
    return sheets_.count(key.texture) ? "sheet change" : "loose picture";
  }
  static std::string name_of(const platform::Node* node) {
    if (!node) return "?";
    std::string name = node->getName().empty() ? std::string("(unnamed)") : node->getName();
    return name + " [" + typeid(*node).name() + "]";
  }

  platform::GlRenderer& gl_;
  std::set<platform::TextureHandle> sheets_;
  const platform::Node* node_ = nullptr;
  Key last_{};
  bool first_ = true;
  std::vector<Break> breaks_;
};

}  // namespace bench
