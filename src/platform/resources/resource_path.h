// A resource's lookup made absolute, one name per file for the caches.
// It does not check that the file can be read.
//
// Where a resource file is: FileUtils' lookup made absolute, so the result
// reads back as the same file whatever the asset root is, and caches keyed
// by it see one picture under one name.
#pragma once

#include <string>

namespace platform {

// Absolute path of `name` through the search paths, or "" when it is nowhere.
std::string findResource(const std::string& name);

}  // namespace platform
