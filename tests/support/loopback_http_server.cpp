/*
 * Serves one canned response to each connection, one at a time, on a background thread. The
 * constructor binds, listens and opens a pipe before it starts the thread, which then polls both
 * the listening socket and the pipe. A byte written to the pipe by the destructor ends the loop.
 * The last request is shared with the test's thread under a mutex, the count of answers through an
 * atomic.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int bindLoopback(int* port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The port in addr is still 0, so the system picks a free one, and getsockname reads back which.
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    return -1;
  }
  *port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string response) : response_(std::move(response)) {
  listen_fd_ = bindLoopback(&port_);
  if (listen_fd_ < 0 || listen(listen_fd_, 8) != 0 || pipe(wake_) != 0) {
    if (listen_fd_ >= 0) close(listen_fd_);
    // -1 makes listening() false and tells the destructor that no thread was started.
    listen_fd_ = -1;
    return;
  }
  thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  if (listen_fd_ < 0) return;
  char stop = 1;
  (void)!write(wake_[1], &stop, 1);
  // The thread polls these descriptors, so it must end before they are closed.
  thread_.join();
  close(listen_fd_);
  close(wake_[0]);
  close(wake_[1]);
}

std::string LoopbackHttpServer::reply(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " Canned\r\nContent-Type: text/plain\r\n" +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

int LoopbackHttpServer::closedPort() {
  int port = 0;
  int fd = bindLoopback(&port);
  if (fd >= 0) close(fd);  // bound but never listened on: connections are refused
  return port;
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackHttpServer::lastRequest() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return last_request_;
}

void LoopbackHttpServer::serve() {
  pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
  while (poll(fds, 2, -1) >= 0 && !(fds[1].revents & POLLIN)) {
    if (!(fds[0].revents & POLLIN)) continue;
    int client = accept(listen_fd_, nullptr, nullptr);
    if (client < 0) continue;
    answer(client);
    close(client);
  }
}

// Reads up to the end of the headers (bodies are not expected), then replies.
void LoopbackHttpServer::answer(int client) {
  std::string request;
  char buffer[1024];
  pollfd fd{client, POLLIN, 0};
  // Each wait lasts at most 2 seconds, so a client that goes silent cannot hold the thread for
  // good.
  while (request.find("\r\n\r\n") == std::string::npos && poll(&fd, 1, 2000) > 0) {
    ssize_t got = read(client, buffer, sizeof buffer);
    if (got <= 0) break;
    request.append(buffer, static_cast<size_t>(got));
  }
  {
    std::lock_guard<std::mutex> hold(mutex_);
    last_request_ = request;
  }
  for (size_t sent = 0; sent < response_.size();) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
    // up into an error return instead of a SIGPIPE that ends the process.
    ssize_t n = send(client, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  ++served_;
}
