#pragma once
// The list the local game services show for "show leaderboard" and "show
// achievements": a title and one line per entry. A tap or the back key
// removes it and calls `on_closed`.
#include <functional>
#include <string>
#include <vector>

#include "plugins/local/modal_layer.h"

namespace plugins {

class ListOverlay : public ModalLayer {
 public:
  static ListOverlay* create(const std::string& title, const std::vector<std::string>& lines,
                             std::function<void()> on_closed);
  bool init(const std::string& title, const std::vector<std::string>& lines, std::function<void()> on_closed);

  const std::string& title() const { return title_; }
  const std::vector<std::string>& lines() const { return lines_; }
  void close();

 private:
  std::string title_;
  std::vector<std::string> lines_;
  std::function<void()> on_closed_;
};

}  // namespace plugins
