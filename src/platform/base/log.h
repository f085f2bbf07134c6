#pragma once
// The engine's log call: one printf-style line per call.
// No levels, no files; a sink may take the lines instead of stderr.
//
//   platform::log("%s : %s", "STARLOOM", message);
//
// A sink set with setLogSink receives each formatted line (without a
// newline) instead of stderr; tests use it to read what was logged. An
// empty sink returns to stderr. Any thread may log.
#include <functional>
#include <string>

namespace platform {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace platform
