#pragma once
// The driver's command channel: lines in, lines out.
//
// Stdio reads standard input and writes standard output, flushed after each
// line. Tcp listens on 127.0.0.1 only and serves one client: its lines in,
// the answers back to it; the client hanging up is the end of input.
#include <memory>
#include <string>

namespace desktop {

class LineChannel {
 public:
  enum class Read { Line, Nothing, End };

  virtual ~LineChannel() = default;
  // Waits up to `wait_milliseconds` for a whole line (without its '\n').
  virtual Read read_line(std::string& line, int wait_milliseconds) = 0;
  virtual void write_line(const std::string& line) = 0;

  static std::unique_ptr<LineChannel> stdio();
  // Listening on 127.0.0.1:`port` (0: a free one, see bound_port), or
  // nothing with the reason in `error`.
  static std::unique_ptr<LineChannel> tcp(int port, std::string& error);
  // The port a tcp channel listens on; 0 for stdio.
  virtual int bound_port() const { return 0; }
};

}  // namespace desktop
