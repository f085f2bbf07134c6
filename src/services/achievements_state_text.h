#pragma once
// The stored form of the unlocked achievements: each unlocked value in
// ascending order followed by ':' ("0:13:19:").
//
// Reading is tolerant: from the start, a number is read; a number below the
// count sets that flag; then reading goes on after the next ':' (or stops at
// the end). So "0:13:abc:19:" gives 0, 13 and 19, and "30:" gives nothing.
#include <string>
#include <vector>

std::string format_achievements_state(const std::vector<bool>& unlocked);
// Sets (never clears) the flags the text names; `unlocked` keeps its size.
void read_achievements_state(const std::string& text, std::vector<bool>& unlocked);
