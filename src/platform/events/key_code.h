#pragma once
// The key codes of keyboard events; the back key is code 6.
// No key names or keyboard layouts.
//
// Key codes of keyboard events. The device's back key (Esc on the desktop)
// is code 6. Backspace and Enter have codes of their own: the game decides
// what they mean (its screens take Backspace as back too, unless a listener
// in front swallows it).
namespace platform {

using KeyCode = int;

inline constexpr KeyCode kKeyBack = 6;
inline constexpr KeyCode kKeyBackspace = 67;
inline constexpr KeyCode kKeyEnter = 66;

}  // namespace platform
