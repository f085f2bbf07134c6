/*
 * Turns a descriptor's bytes into whole lines for the driver and sends the answers back. A
 * buffering reader waits, reads a chunk and cuts it at newlines; one channel points it at standard
 * input, the other at the one socket client it accepts while reading. The tcp factory hands its
 * channel a socket that is already bound and listening, and the channel closes it. Once a read has
 * given End, later reads give it again.
 */
#include "desktop/automation/line_channel.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace desktop {
namespace {

// A line no client sends; a longer one is cut off, answered as malformed.
constexpr size_t kLongestLine = 1 << 20;

// Splits what a descriptor gives into lines.
class LineReader {
 public:
  // Line: `line` holds one; Nothing: none whole yet; End: the input ended
  // (a last line without '\n' is given first).
  LineChannel::Read read(int fd, std::string& line, int wait_milliseconds) {
    // Buffered lines go out first: if one read brings "a\nb\n", this call gives a and the next
    // gives b without a poll, which could wait for input that has already come.
    if (take(line)) return LineChannel::Read::Line;
    if (ended_) return LineChannel::Read::End;
    pollfd waiting{fd, POLLIN, 0};
    int ready = ::poll(&waiting, 1, wait_milliseconds);
    if (ready <= 0) return LineChannel::Read::Nothing;
    // At most one chunk is read per call, so Nothing can come back before the wait is over, when
    // only part of a line has arrived.
    char chunk[4096];
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return LineChannel::Read::Nothing;
    if (got <= 0) {
      ended_ = true;
      if (!buffer_.empty()) {
        line.swap(buffer_);
        buffer_.clear();
        return LineChannel::Read::Line;
      }
      return LineChannel::Read::End;
    }
    buffer_.append(chunk, size_t(got));
    return take(line) ? LineChannel::Read::Line : LineChannel::Read::Nothing;
  }

  void restart() {
    buffer_.clear();
    ended_ = false;
  }

 private:
  bool take(std::string& line) {
    size_t end = buffer_.find('\n');
    if (end == std::string::npos) {
      if (buffer_.size() < kLongestLine) return false;
      // The cut takes the whole buffer; what arrives later of the same line is read as a new one.
      end = buffer_.size();
    }
    line.assign(buffer_, 0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    buffer_.erase(0, end + 1);
    return true;
  }

  std::string buffer_;
  bool ended_ = false;
};

class StdioChannel : public LineChannel {
 public:
  Read read_line(std::string& line, int wait_milliseconds) override {
    return reader_.read(STDIN_FILENO, line, wait_milliseconds);
  }
  void write_line(const std::string& line) override {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }

 private:
  LineReader reader_;
};

class TcpChannel : public LineChannel {
 public:
  TcpChannel(int listener, int port) : listener_(listener), port_(port) {}
  ~TcpChannel() override {
    if (client_ >= 0) ::close(client_);
    ::close(listener_);
  }

  Read read_line(std::string& line, int wait_milliseconds) override {
    if (client_ < 0) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, wait_milliseconds) <= 0) return Read::Nothing;
      client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client_ < 0) return Read::Nothing;
      reader_.restart();
      // The wait was spent on the client's arrival, so its first bytes are only checked for.
      wait_milliseconds = 0;
    }
    return reader_.read(client_, line, wait_milliseconds);
  }

  void write_line(const std::string& line) override {
    // Before a client has come, the line is dropped, not kept for later.
    if (client_ < 0) return;
    std::string out = line + "\n";
    size_t sent = 0;
    while (sent < out.size()) {
      // send may take only part of the line, hence the loop; MSG_NOSIGNAL makes a closed
      // connection an error return instead of a SIGPIPE that would end the program.
      ssize_t n = ::send(client_, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;  // the client went; its end of input follows
      sent += size_t(n);
    }
  }

  int bound_port() const override { return port_; }

 private:
  int listener_;
  int port_;
  int client_ = -1;
  LineReader reader_;
};

}  // namespace

std::unique_ptr<LineChannel> LineChannel::stdio() { return std::make_unique<StdioChannel>(); }

std::unique_ptr<LineChannel> LineChannel::tcp(int port, std::string& error) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::string("socket: ") + std::strerror(errno);
    return nullptr;
  }
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from outside
  address.sin_port = htons(uint16_t(port));
  // getsockname below writes the bound address back, so that port 0 becomes the port the system
  // picked.
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    error = "127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<TcpChannel>(fd, ntohs(address.sin_port));
}

}  // namespace desktop
