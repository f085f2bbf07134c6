#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

// A tiny HTTP server on 127.0.0.1 for tests: it listens on a free port and
// answers every request with the same canned response, then closes the
// connection. Runs on its own thread until destroyed.
class LoopbackHttpServer {
 public:
  // `response` is sent as is; use reply() to build a well-formed one.
  explicit LoopbackHttpServer(std::string response = reply(200, "OK"));
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // A complete response with the status, a Content-Length and the body.
  static std::string reply(int status, const std::string& body);
  // A loopback port with nobody listening, for connection failures.
  static int closedPort();

  bool listening() const { return listen_fd_ >= 0; }
  int port() const { return port_; }
  std::string url(const std::string& path = "/") const;
  // Requests answered so far.
  int served() const { return served_; }
  // The request line and headers of the last request.
  std::string lastRequest() const;

 private:
  void serve();
  void answer(int client);

  std::string response_;
  int listen_fd_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<int> served_{0};
  std::string last_request_;
  mutable std::mutex mutex_;
  std::thread thread_;
};
