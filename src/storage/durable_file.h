#pragma once
// The rename that puts a new copy of a database file in place, so that it
// survives a power loss: the copy's data reaches the disk before its new
// name does, and the name before the call returns. Not a general file API.
#include <string>

// Syncs `from` (whatever wrote it last, SQLite or the shipped copy), then
// renames it over `to`, which syncs the folder (FileUtils::renameFile): after
// a crash `to` holds the old file or the whole new one. False, and `to` left
// as it was, when the sync or the rename failed.
bool durable_rename(const std::string& from, const std::string& to);
