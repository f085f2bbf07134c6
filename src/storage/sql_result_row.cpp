/*
 * Reads the columns of the row a statement stands on. The row holds no values itself: every getter
 * goes back to the parent statement's handle, so what it reads changes with each step. Getters by
 * name find the index first and then use the getters by index, which check the handle and the
 * range. Strings are returned as copies, but blobs stay in SQLite's memory.
 */
#include <sqlite3.h>

#include <cstring>

#include "storage/sql_exceptions.h"
#include "storage/sql_statement.h"

using ResultRow = SqlStatement::ResultRow;

// The handle is null once the statement was destroyed or moved from. mnCols is set by the first
// step and is 0 without a row, so every index is then refused.
sqlite3_stmt* ResultRow::checkedColumn(int index) const {
  if (!mpParent->mpVM) throw SqlDatabaseException("Assertion failed: mpParent->mpVM != NULL");
  if (index < 0 || index >= mpParent->mnCols) throw SqlDatabaseException("Invalid column index.");
  return mpParent->mpVM;
}

bool ResultRow::isNull(int index) const { return sqlite3_column_type(checkedColumn(index), index) == SQLITE_NULL; }

int ResultRow::numFields() const {
  if (!mpParent->mpVM) throw SqlDatabaseException("Assertion failed: mpParent->mpVM != NULL");
  return mpParent->mnCols;
}

// Names are compared with case and in column order, so the first of two equal names wins. The
// search runs on each call; a loop over many rows can look the index up once and use the getters
// by index.
int ResultRow::fieldIndex(const char* name) const {
  if (!mpParent->mpVM) throw SqlDatabaseException("Assertion failed: mpParent->mpVM != NULL");
  if (!name) throw SqlDatabaseException("Assertion failed: szField != 0");
  for (int i = 0; i < mpParent->mnCols; ++i) {
    const char* column = sqlite3_column_name(mpParent->mpVM, i);
    if (column && std::strcmp(column, name) == 0) return i;
  }
  throw SqlDatabaseException("Invalid field name requested");
}

std::string ResultRow::fieldName(int index) const {
  const char* name = sqlite3_column_name(checkedColumn(index), index);
  return name ? name : "";
}

// SQLite has a declared type only for a plain table column; an expression such as count(*) has
// none and gives an empty string.
std::string ResultRow::fieldDeclType(int index) const {
  const char* type = sqlite3_column_decltype(checkedColumn(index), index);
  return type ? type : "";
}

int ResultRow::fieldDataType(int index) const { return sqlite3_column_type(checkedColumn(index), index); }

// isNull also checks the handle and index, so the direct read after it needs no checks. SQLite
// converts other types: the text "12abc" reads as 12. Of a larger integer only the low 32 bits
// come back; getInt64Field keeps them all.
int ResultRow::getIntField(int index, int def) const {
  return isNull(index) ? def : sqlite3_column_int(mpParent->mpVM, index);
}

int ResultRow::getIntField(const char* name, int def) const { return getIntField(fieldIndex(name), def); }

int64_t ResultRow::getInt64Field(int index, int64_t def) const {
  return isNull(index) ? def : sqlite3_column_int64(mpParent->mpVM, index);
}

int64_t ResultRow::getInt64Field(const char* name, int64_t def) const { return getInt64Field(fieldIndex(name), def); }

double ResultRow::getFloatField(int index, double def) const {
  return isNull(index) ? def : sqlite3_column_double(mpParent->mpVM, index);
}

double ResultRow::getFloatField(const char* name, double def) const { return getFloatField(fieldIndex(name), def); }

std::string ResultRow::getStringField(int index, const char* def) const {
  // A null `def` is accepted and reads as an empty string.
  if (isNull(index)) return def ? def : "";
  const unsigned char* text = sqlite3_column_text(mpParent->mpVM, index);
  // The length is asked for after the text, because reading the text may convert the value and
  // change its size. Building the string with that length keeps zero bytes inside it.
  int length = sqlite3_column_bytes(mpParent->mpVM, index);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(length)) : std::string();
}

std::string ResultRow::getStringField(const char* name, const char* def) const {
  return getStringField(fieldIndex(name), def);
}

// The pointer is valid only until the statement steps, resets or is destroyed, or the column is
// converted to another type, so copy the bytes to keep them. A NULL or an empty blob gives a null
// pointer and length 0.
const unsigned char* ResultRow::getBlobField(int index, int& length) const {
  sqlite3_stmt* vm = checkedColumn(index);
  const void* blob = sqlite3_column_blob(vm, index);
  length = sqlite3_column_bytes(vm, index);
  return static_cast<const unsigned char*>(blob);
}

const unsigned char* ResultRow::getBlobField(const char* name, int& length) const {
  return getBlobField(fieldIndex(name), length);
}
