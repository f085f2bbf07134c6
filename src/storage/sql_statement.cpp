/*
 * Owns one compiled statement and takes it through binding, running and reading rows. Parameters
 * are bound in order, execute() makes the first step and nextRow() the others. mnParam is the next
 * parameter to bind; the value 1 marks the start of a new round, and execute() sets it back to 1.
 * mbEof is true while no row can be read.
 */
#include "storage/sql_statement.h"

#include <sqlite3.h>

#include <utility>

#include "storage/sql_exceptions.h"

// mRow is built anew because it points to its own statement; taking it from `other` would tie it
// to the old object. The source is left without a handle, so only one of the two finalizes it.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : mpVM(std::exchange(other.mpVM, nullptr)),
      mnParam(other.mnParam),
      mbEof(std::exchange(other.mbEof, true)),
      mRow(this),
      mnCols(std::exchange(other.mnCols, 0)) {}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
  if (this != &other) {
    // The handle held so far must be finalized before it is overwritten. mRow needs no change, as
    // it already points to this object.
    destroy();
    mpVM = std::exchange(other.mpVM, nullptr);
    mnParam = other.mnParam;
    mbEof = std::exchange(other.mbEof, true);
    mnCols = std::exchange(other.mnCols, 0);
  }
  return *this;
}

void SqlStatement::checkVM() const {
  if (!mpVM) throw SqlDatabaseException("Assertion failed: mpVM != NULL");
}

void SqlStatement::step(bool first) {
  int rc = sqlite3_step(mpVM);
  if (rc == SQLITE_ROW) {
    mbEof = false;
    // Columns are counted on the first step only. A statement that returns no rows is done at once
    // and has 0 columns.
    if (first) mnCols = sqlite3_column_count(mpVM);
  } else if (rc == SQLITE_DONE) {
    mbEof = true;
    if (first) mnCols = 0;
  } else {
    ThrowStatusCodeException(rc, mpVM);
  }
}

void SqlStatement::execute() {
  checkVM();
  mnParam = 1;
  // A reset is needed only if a run was left on a row; after the last row SQLite starts over by
  // itself on the next step. Bound values survive it.
  if (!mbEof) sqlite3_reset(mpVM);
  step(true);
}

bool SqlStatement::nextRow() {
  checkVM();
  if (mbEof) return false;
  step(false);
  return !mbEof;
}

const SqlStatement::ResultRow& SqlStatement::currentRow() const {
  checkVM();
  if (mbEof) throw SqlDatabaseException("called currentRow() after reaching end of rows");
  return mRow;
}

// SQLite refuses to bind while a run is under way, so the first bind of a round resets the
// statement, which also ends access to the old row. Later binds of the round only move the index
// on.
int SqlStatement::nextParam() {
  checkVM();
  if (mnParam == 1) {
    sqlite3_reset(mpVM);
    mbEof = true;
    mnCols = 0;
  }
  return mnParam++;
}

void SqlStatement::bind(std::string_view text) {
  int index = nextParam();
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer need not outlive
  // this call.
  if (sqlite3_bind_text(mpVM, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    throw SqlDatabaseException("Error binding string param.");
  }
}

void SqlStatement::bind(int value) {
  if (sqlite3_bind_int(mpVM, nextParam(), value) != SQLITE_OK) throw SqlDatabaseException("Error binding int param");
}

void SqlStatement::bind(int64_t value) {
  if (sqlite3_bind_int64(mpVM, nextParam(), value) != SQLITE_OK) {
    throw SqlDatabaseException("Error binding int param");
  }
}

void SqlStatement::bind(double value) {
  if (sqlite3_bind_double(mpVM, nextParam(), value) != SQLITE_OK) {
    throw SqlDatabaseException("Error binding double param");
  }
}

void SqlStatement::bind(const unsigned char* blob, int length) {
  if (sqlite3_bind_blob(mpVM, nextParam(), blob, length, SQLITE_TRANSIENT) != SQLITE_OK) {
    throw SqlDatabaseException("Error binding blob param");
  }
}

void SqlStatement::bindNull() {
  if (sqlite3_bind_null(mpVM, nextParam()) != SQLITE_OK) throw SqlDatabaseException("Error binding NULL param");
}

// Skips one parameter, which keeps its value from the round before because a reset does not clear
// bindings. After bind(3) and bind(4), a second round of bindSame() and bind(5) runs with 3 and 5.
void SqlStatement::bindSame() { nextParam(); }

// May be called again, since the handle is cleared; afterwards the calls that go through checkVM
// throw.
void SqlStatement::destroy() {
  mbEof = true;
  if (mpVM) {
    sqlite3_finalize(mpVM);
    mpVM = nullptr;
  }
}
