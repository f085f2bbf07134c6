#pragma once
// Plain SQL on a file, outside the code under test: for fixtures that build or
// damage databases. Fails the running test when SQLite refuses the script.
#include <string>

void run_sql(const std::string& path, const std::string& sql);
