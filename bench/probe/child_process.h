#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace probe {

// A program started by a probe. It runs in its own process group and the
// kernel kills it if the probe dies in any way (crash, kill -9), so no run
// leaves a window or an X server behind. The destructor stops it too.
class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> environment;  // "NAME=value" entries set on top of ours
    std::vector<std::string> unset;        // names removed from the environment
    int death_signal = 9;                  // sent by the kernel when the probe dies
    bool quiet = true;                     // stdout and stderr to /dev/null
    int keep_fd = -1;                      // a descriptor the child inherits
  };

  // Forks and execs `argv`; throws when the program cannot be started.
  ChildProcess(const std::vector<std::string>& argv, const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }

  // True once the program has ended (reaped here).
  bool HasExited();

  // Asks with `signal`, waits up to `grace`, then kills the whole group.
  void Stop(int signal, std::chrono::milliseconds grace);

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

// A server started by a probe, and the line it wrote once it was ready.
struct ReadyServer {
  std::unique_ptr<ChildProcess> process;
  std::string ready_line;  // a display number, a bus address; no newline
};

// Starts a server that reports on a descriptor that it is ready: "{fd}" in
// an argument becomes that descriptor. Throws when the server ends or says
// nothing within 10 s; `what` names it in the error.
ReadyServer StartServer(std::vector<std::string> argv, ChildProcess::Options options,
                        const std::string& what);

}  // namespace probe
