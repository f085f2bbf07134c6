#include "plugins/local/list_overlay.h"

#include <algorithm>

#include "platform/base/create.h"
#include "platform/base/ref_ptr.h"

namespace plugins {

ListOverlay* ListOverlay::create(const std::string& title, const std::vector<std::string>& lines,
                                 std::function<void()> on_closed) {
  return platform::createAndInit<ListOverlay>(title, lines, std::move(on_closed));
}

bool ListOverlay::init(const std::string& title, const std::vector<std::string>& lines,
                       std::function<void()> on_closed) {
  if (!ModalLayer::init()) return false;
  setName("ListOverlay");  // the automation tree's id
  title_ = title;
  lines_ = lines;
  on_closed_ = std::move(on_closed);
  addLine(title, 0.92f, 0.05f);
  // Lines share the space below the title; long lists get smaller type.
  float step = std::min(0.05f, 0.8f / float(std::max<size_t>(lines.size(), 1)));
  for (size_t i = 0; i < lines.size(); ++i) addLine(lines[i], 0.84f - step * float(i), step * 0.8f);
  addLine("Tap to close", 0.03f, 0.025f);
  onTap = [this] { close(); };
  onBack = [this] { close(); };
  return true;
}

void ListOverlay::close() {
  platform::RefPtr<ListOverlay> keep(this);  // the parent may hold the last reference
  removeFromParent();
  if (auto closed = std::move(on_closed_)) closed();
}

}  // namespace plugins
