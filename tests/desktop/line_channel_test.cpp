/*
 * Runs the line channel over a piped standard input and over a loopback TCP socket. The pipe is
 * filled and closed before the channel reads from it, and takes the place of standard input for
 * one test. A helper then polls the channel until it reports the end.
 */
#include "desktop/automation/line_channel.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

// Standard input replaced by a pipe holding `input`, for as long as it lives.
class PipedStdin {
 public:
  explicit PipedStdin(const std::string& input) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_EQ(write(fds[1], input.data(), input.size()), ssize_t(input.size()));
    // With the last writing end closed, the reader meets the end of input after the data; left
    // open, the channel would not come to End.
    close(fds[1]);
    saved_ = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
  }
  ~PipedStdin() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

std::vector<std::string> read_all(LineChannel& channel) {
  std::vector<std::string> lines;
  std::string line;
  // A read that gives Nothing is tried again, but the count is bounded, so a channel that never
  // ends fails the test instead of hanging it.
  for (int turns = 0; turns < 100; ++turns) {
    LineChannel::Read read = channel.read_line(line, 10);
    if (read == LineChannel::Read::End) return lines;
    if (read == LineChannel::Read::Line) lines.push_back(line);
  }
  ADD_FAILURE() << "the input never ended";
  return lines;
}

TEST(LineChannel, SplitsLinesKeepsALastOneWithoutNewlineThenEnds) {
  // The carriage return is dropped with its newline, and the blank line is kept as an empty
  // string.
  PipedStdin input("{\"cmd\":\"tree\"}\r\n\n{\"cmd\":\"state\"}\n{\"cmd\":\"back\"}");
  auto channel = LineChannel::stdio();
  EXPECT_EQ(read_all(*channel),
            (std::vector<std::string>{"{\"cmd\":\"tree\"}", "", "{\"cmd\":\"state\"}", "{\"cmd\":\"back\"}"}));
}

TEST(LineChannel, TcpListensOnLoopbackAndPicksAPortForZero) {
  std::string error;
  auto channel = LineChannel::tcp(0, error);
  ASSERT_NE(channel, nullptr) << error;
  EXPECT_GT(channel->bound_port(), 0);
  std::string line;
  EXPECT_EQ(channel->read_line(line, 0), LineChannel::Read::Nothing);  // no client yet
  auto taken = LineChannel::tcp(channel->bound_port(), error);
  EXPECT_EQ(taken, nullptr);  // the port is in use
  EXPECT_NE(error.find("127.0.0.1"), std::string::npos) << error;
}

}  // namespace
}  // namespace desktop
