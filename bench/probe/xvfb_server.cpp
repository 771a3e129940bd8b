#include "xvfb_server.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace probe {
namespace {

constexpr int ReadyTimeoutMs = 10000;

// Reads the display number that Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd, ChildProcess& server) {
  std::string number;
  for (int waited = 0; waited < ReadyTimeoutMs;) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, 50);
    if (polled < 0 && errno != EINTR) break;
    if (polled <= 0) {
      waited += 50;
      if (server.HasExited()) throw std::runtime_error("Xvfb exited at start");
      continue;
    }
    char buffer[16];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    for (ssize_t k = 0; k < got; ++k) {
      if (buffer[k] == '\n') return number;
      number.push_back(buffer[k]);
    }
  }
  throw std::runtime_error("Xvfb did not report its display");
}

}  // namespace

XvfbServer::XvfbServer() {
  int ready_pipe[2];
  if (pipe(ready_pipe) != 0) throw std::runtime_error("pipe failed");
  ChildProcess::Options options;
  options.death_signal = SIGTERM;  // lets Xvfb remove its lock file
  options.keep_fd = ready_pipe[1];
  try {
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready_pipe[1]), "-screen",
                                 "0", "1280x1024x24", "-nolisten", "tcp", "-br", "-noreset"},
        options);
  } catch (...) {
    close(ready_pipe[0]);
    close(ready_pipe[1]);
    throw;
  }
  close(ready_pipe[1]);
  try {
    display_ = ":" + ReadDisplayNumber(ready_pipe[0], *server_);
  } catch (...) {
    close(ready_pipe[0]);
    throw;
  }
  close(ready_pipe[0]);
}

XvfbServer::~XvfbServer() {
  server_->Stop(SIGTERM, std::chrono::milliseconds(2000));
}

}  // namespace probe
