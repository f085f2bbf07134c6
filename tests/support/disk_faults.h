#pragma once
// A disk that stops taking writes, injected on a live connection: tests run
// as root, and root writes through file modes. Header only, for the test
// programs that link the store.
#include <ostream>

#include "storage/sql_database.h"
#include "storage/sql_exceptions.h"

struct DiskFault {
  const char* name;
  void (*fail)(SqlDatabase&);
  void (*recover)(SqlDatabase&);
};

inline void PrintTo(const DiskFault& fault, std::ostream* out) { *out << fault.name; }

namespace disk_faults {

inline void read_only(SqlDatabase& db) { db.sqlExecute("PRAGMA query_only = ON;"); }
inline void writable(SqlDatabase& db) { db.sqlExecute("PRAGMA query_only = OFF;"); }

// No free page and the last one filled up: a new row finds no room, a value
// rewritten in place still does.
inline void full(SqlDatabase& db) {
  db.sqlExec("PRAGMA max_page_count = %d;", db.getScalar("PRAGMA page_count;", 0));
  try {
    for (int row = 0; row < 100000; ++row) db.sqlExecute("INSERT INTO settings (name, value) VALUES ('~', 'x');");
  } catch (const SqlDatabaseException&) {
  }
}
inline void roomy(SqlDatabase& db) { db.sqlExecute("PRAGMA max_page_count = 1073741823;"); }

inline constexpr DiskFault kReadOnly{"ReadOnly", read_only, writable};
inline constexpr DiskFault kFull{"Full", full, roomy};

}  // namespace disk_faults
