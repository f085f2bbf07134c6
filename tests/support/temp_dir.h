#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the object goes.
//
//   TempDir dir;
//   std::string db = dir.file("settings.db");   // "<dir>/settings.db"
#include <string>
#include <string_view>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Ends in '/'.
  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + std::string(name); }
  // Creates (or returns) a folder below this one; ends in '/'.
  std::string folder(std::string_view name) const;

 private:
  std::string path_;
};
