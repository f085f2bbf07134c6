#pragma once
// Renames that survive a power loss: the file's data reaches the disk before
// its new name does, and the name before the call returns. For the install
// and upgrade copies of the database files.
#include <string>

// fsync of the file; false when it cannot be opened or synced.
bool sync_file(const std::string& path);
// fsync of the folder that holds `path`, which makes a rename in it stay.
bool sync_folder_of(const std::string& path);
// Syncs `from`, renames it over `to`, syncs the folder: after a crash `to`
// holds the old file or the whole new one. False when the rename failed.
bool durable_rename(const std::string& from, const std::string& to);
