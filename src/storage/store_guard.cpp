/*
 * Builds the single log line that both guard templates emit from their catch blocks.
 */
#include "storage/store_guard.h"

#include <string>

#include "base/registry.h"

void log_store_failure(const char* call, const std::exception& error) {
  game_log(std::string("store call ") + call + " failed: " + error.what());
}
