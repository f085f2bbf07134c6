#pragma once
// One SQLite connection.
//
//   SqlDatabase db(path, false);           // opens or creates the file, read-write
//   db.sqlExec("DELETE FROM t WHERE a = %d", 3);
//   SqlStatement st = db.sqlCompile("SELECT b FROM t WHERE a = ?");
//   st.bind(3); st.execute();
//
// The format operations use SQLite's printf: %q, %Q and %w quote a text for
// SQL, and a plain '%' must be doubled. Values from outside belong in bound
// parameters (sqlCompile + bind), not in the format. Every failure throws
// SqlDatabaseException (sql_exceptions.h); nothing is logged here.
#include <cstdint>
#include <string>

#include "storage/sql_statement.h"

struct sqlite3;

class SqlDatabase {
 public:
  using TraceHandler = void (*)(void* context, const char* sql);

  // `exclusive_wal` runs "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode=WAL;".
  SqlDatabase(const std::string& path, bool exclusive_wal);
  virtual ~SqlDatabase();
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;

  // Throws while a statement of this connection is alive (the connection then
  // stays open); a no-op when closed.
  void close();

  void setBusyTimeout(int ms);

  // Runs the text as is; it may hold several statements.
  void sqlExecute(const char* sql);
  // Formats, then runs.
  void sqlExec(const char* format, ...);
  // Formats, compiles the one statement and runs it to its first row.
  SqlStatement sqlQuery(const char* format, ...);
  // Compiles the one statement without running it (for bound parameters).
  SqlStatement sqlCompile(const char* sql);

  // Column 0 of the first row as an integer, `def` without a row or column.
  int getScalar(const char* sql, int def);
  bool tableExists(const char* table);
  int numberOfRowsChanged();
  int64_t lastRowId();
  void interrupt();
  void setSqlTraceHandler(TraceHandler handler, void* context);

  static std::string sqlFormat(const char* format, ...);
  // The version of the SQLite library the layer was built against, which the
  // constructor insists is the one running: never a fixed text of its own.
  static const char* SQLiteVersion();

 private:
  sqlite3* checkedDB() const;
  SqlStatement compileFirst(const char* sql, const char* extra_text_error);
  static int onTrace(unsigned event, void* self, void* statement, void* sql);

  sqlite3* mpDB = nullptr;
  int mnBusyTimeoutMs = 60000;
  TraceHandler mTraceHandler = nullptr;
  void* mTraceContext = nullptr;
};
