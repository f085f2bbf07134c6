#pragma once
// Where the game catches the store's SQL failures (the rule is in db.h).
//
//   guarded("updateTimeState", [&] { db->updateTimeState(seconds); });
//   int crystals = guarded_or("getCrystallsAmount", 0, [&] { return db->getCrystallsAmount(); });
//
// Each store call is wrapped on its own, so a failing write skips nothing
// after it. A failure logs one line naming the call and goes no further;
// anything that is not a SqlDatabaseException passes through untouched.
#include <exception>
#include <utility>

#include "storage/sql_exceptions.h"

// "store call <name> failed: <message>".
void log_store_failure(const char* call, const std::exception& error);

// True when the call went through.
template <typename Call>
bool guarded(const char* call, Call&& run) {
  try {
    std::forward<Call>(run)();
    return true;
  } catch (const SqlDatabaseException& error) {
    log_store_failure(call, error);
    return false;
  }
}

// The call's answer, or `fallback` when it failed.
template <typename T, typename Call>
T guarded_or(const char* call, T fallback, Call&& read) {
  try {
    return std::forward<Call>(read)();
  } catch (const SqlDatabaseException& error) {
    log_store_failure(call, error);
    return fallback;
  }
}
