#pragma once
// Key codes of keyboard events. The device's back key (Esc and Backspace on
// the desktop) is code 6.
namespace platform {

using KeyCode = int;

inline constexpr KeyCode kKeyBack = 6;

}  // namespace platform
