/*
 * Starts programs by fork and exec, learns through a pipe whether the exec worked, and ends them
 * with their process group. The object's state is the pid and whether it has been reaped; once
 * reaped, the pid is neither waited for nor signalled again, since the kernel may give it to
 * another process. StartServer builds on this with a second pipe, on which the server itself
 * writes a line when it is ready.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace probe {
namespace {

// Runs in the child between fork and exec: only async-signal-safe calls
// and the environment set-up, which touches only this process's copy.
[[noreturn]] void ExecChild(const std::vector<char*>& argv, const ChildProcess::Options& options,
                            pid_t parent, int error_pipe) {
  // The setting outlasts the exec. Linux sends the signal when the thread that forked ends, even
  // if the rest of the process lives on.
  prctl(PR_SET_PDEATHSIG, options.death_signal);
  if (getppid() != parent) _exit(127);  // the probe died before prctl
  setpgid(0, 0);
  sigset_t none;
  sigemptyset(&none);
  // A blocked signal stays blocked across exec, so the program would otherwise inherit the probe's
  // mask.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (options.quiet) {
    const int null_fd = open("/dev/null", O_RDWR);
    if (null_fd >= 0) {
      dup2(null_fd, STDOUT_FILENO);
      dup2(null_fd, STDERR_FILENO);
    }
  }
  // Descriptor flags belong to the process, so clearing close-on-exec here leaves the parent's
  // descriptor as it was.
  if (options.keep_fd >= 0) fcntl(options.keep_fd, F_SETFD, 0);
  // Removal comes first: a name in both lists ends up set.
  for (const std::string& name : options.unset) unsetenv(name.c_str());
  // putenv keeps the pointer itself; the strings in `options` stay in place until the exec.
  for (const std::string& entry : options.environment) putenv(const_cast<char*>(entry.c_str()));
  execvp(argv[0], argv.data());
  // Saved at once, as the write may change errno.
  const int error = errno;
  [[maybe_unused]] ssize_t written = write(error_pipe, &error, sizeof error);
  // Not exit(), which would flush stdio buffers copied from the probe and run its exit handlers.
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options) {
  if (argv.empty()) throw std::invalid_argument("no program to start");
  // Built before the fork, because allocating memory in the child is not async-signal-safe. The
  // pointers refer to the strings in `argv`.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  // The pipe closes on a successful exec; on failure it carries errno.
  int error_pipe[2];
  if (pipe2(error_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) {
    close(error_pipe[0]);
    close(error_pipe[1]);
    throw std::runtime_error("fork failed");
  }
  if (pid_ == 0) {
    close(error_pipe[0]);
    ExecChild(args, options, parent, error_pipe[1]);
  }
  setpgid(pid_, pid_);  // also from here, so the group exists before any kill
  // While the parent holds a write end, the read below would never see the pipe close after a
  // successful exec.
  close(error_pipe[1]);
  int error = 0;
  ssize_t got;
  do got = read(error_pipe[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  close(error_pipe[0]);
  // A whole int means the exec failed. The child is reaped here because no destructor runs for an
  // object whose constructor throws.
  if (got == static_cast<ssize_t>(sizeof error)) {
    waitpid(pid_, nullptr, 0);
    reaped_ = true;
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  }
}

ChildProcess::~ChildProcess() {
  Stop(SIGKILL, std::chrono::milliseconds(0));
}

bool ChildProcess::HasExited() {
  if (reaped_) return true;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) reaped_ = true;
  return reaped_;
}

void ChildProcess::Stop(int signal, std::chrono::milliseconds grace) {
  if (reaped_) return;
  kill(pid_, signal);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  // HasExited comes first, so even with no grace it is asked once.
  while (!HasExited() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Anything the program started in its group goes with it.
  kill(-pid_, SIGKILL);
  if (!reaped_) {
    waitpid(pid_, nullptr, 0);
    reaped_ = true;
  }
}

namespace {

std::string ReadReadyLine(int fd, ChildProcess& child, const std::string& what) {
  constexpr int ReadyTimeoutMs = 10000;
  std::string line;
  // Counts only the polls that bring nothing, 50 ms each: 200 of them make the 10 s.
  for (int waited = 0; waited < ReadyTimeoutMs;) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, 50);
    if (polled < 0 && errno != EINTR) break;
    if (polled <= 0) {
      waited += 50;
      if (child.HasExited()) throw std::runtime_error(what + " exited at start");
      continue;
    }
    char buffer[64];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    for (ssize_t k = 0; k < got; ++k) {
      // Anything read after the newline is dropped.
      if (buffer[k] == '\n') return line;
      line.push_back(buffer[k]);
    }
  }
  throw std::runtime_error(what + " did not say it was ready");
}

}  // namespace

ReadyServer StartServer(std::vector<std::string> argv, ChildProcess::Options options,
                        const std::string& what) {
  int ready_pipe[2];
  if (pipe2(ready_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  for (std::string& arg : argv)
    if (const auto at = arg.find("{fd}"); at != std::string::npos)
      arg.replace(at, 4, std::to_string(ready_pipe[1]));
  options.keep_fd = ready_pipe[1];
  ReadyServer server;
  try {
    server.process = std::make_unique<ChildProcess>(argv, options);
    // With the parent's copy closed, the pipe ends when the server does. The -1 keeps the handler
    // below from closing it twice.
    close(ready_pipe[1]);
    ready_pipe[1] = -1;
    server.ready_line = ReadReadyLine(ready_pipe[0], *server.process, what);
  } catch (...) {
    close(ready_pipe[0]);
    if (ready_pipe[1] >= 0) close(ready_pipe[1]);
    throw;
  }
  close(ready_pipe[0]);
  return server;
}

}  // namespace probe
