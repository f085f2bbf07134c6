#pragma once
// The page-level check of a database file: what tells a damaged file from
// one that is only out of reach for now. Its cost on the shipped word bases
// is measured by bench/file_check.cpp.
#include <string>

#include "storage/sql_database.h"

// "ok", or SQLite's first complaint about the pages of the open file.
// Throws as the SQLite layer does (a damaged header already on the query).
std::string quick_check(SqlDatabase& db);
