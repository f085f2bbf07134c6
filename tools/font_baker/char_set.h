#pragma once

#include <set>
#include <string>
#include <vector>

// The letters a baked font must hold: printable ASCII, the Russian alphabet
// with Ё and ё, a little typography, and every character written in the
// given source files (literally in UTF-8 or as \u / \U escapes).
std::set<char32_t> baseCharacters();
// False with a message when a file cannot be read.
bool addCharactersFrom(const std::string& file, std::set<char32_t>* chars, std::string* error);
