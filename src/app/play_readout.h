#pragma once
// What the play screen shows of the word being built, for readers that are
// not the player: the desktop program's automation driver (and an
// accessibility layer would read the same). The play screen registers
// itself while it runs and clears the registration when it stops being the
// running scene; without one the readers report nothing.
//
//   set_play_readout(this);      // on becoming the running scene
//   set_play_readout(nullptr);   // on leaving it
#include <optional>
#include <string>
#include <vector>

struct PadKeyReadout {
  std::string letter;  // UTF-8
  bool filler = false;  // not one of the word's letters
  bool shown = false;   // on the pad now (not taken into the strip, not removed)
};

struct StripSlotReadout {
  std::optional<std::string> letter;  // UTF-8; none while the slot is empty
};

class PlayReadout {
 public:
  virtual ~PlayReadout() = default;
  // The pad's fourteen keys in their order on the pad.
  virtual std::vector<PadKeyReadout> pad_keys() const = 0;
  // The strip's slots, first letter first.
  virtual std::vector<StripSlotReadout> strip_slots() const = 0;
};

// Not owned; nullptr clears.
void set_play_readout(const PlayReadout* readout);
const PlayReadout* get_play_readout();
