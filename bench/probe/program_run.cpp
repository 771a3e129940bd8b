/*
 * Starts a program and waits for its first frame in one of two ways: by watching the X server's
 * screen, or by reading a moment that a preloaded library writes into a pipe. Both take the start
 * time just before the fork and count the timeout from it. When no frame comes, both kill the
 * program and throw: NoFrameInTime if it was still running, a plain runtime_error if it had ended.
 * On success the returned ProgramRun owns the process.
 */
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace probe {
namespace {

// Keeps the fraction: 1,500,000 ns gives 1.5.
double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

double ProgramRun::MsToMap() const {
  return MsBetween(started, frame.mapped);
}
double ProgramRun::MsToFirstFrame() const {
  return MsBetween(started, frame.painted);
}

ProgramRun StartAndWaitForFrame(ScreenWatch& screen, const std::string& display,
                                const std::vector<std::string>& environment,
                                const std::string& program, std::chrono::milliseconds timeout,
                                bool show_output) {
  ChildProcess::Options options;
  options.environment = environment;
  // Added after the caller's entries, and the child sets them in order, so this DISPLAY wins over
  // one in `environment`.
  options.environment.push_back("DISPLAY=" + display);
  // The program must come up on this X server as a player's would, whatever
  // platform the calling shell asks Qt for.
  options.unset = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
  options.quiet = !show_output;

  ProgramRun run;
  // Taken before the fork, so creating the process and loading the program count as start-up time.
  run.started = Clock::now();
  run.process = std::make_unique<ChildProcess>(std::vector<std::string>{program}, options);
  ChildProcess& process = *run.process;
  const std::optional<FirstFrame> frame =
      screen.WaitForFirstFrame(run.started + timeout, [&process] { return !process.HasExited(); });
  if (!frame) {
    // Must be asked before Stop, which reaps the program; afterwards HasExited is true in either
    // case and the two errors could not be told apart.
    const bool ended = process.HasExited();
    process.Stop(SIGKILL, std::chrono::milliseconds(0));
    if (ended) throw std::runtime_error(program + " ended before painting its window");
    throw NoFrameInTime(program + " painted no window in time");
  }
  run.frame = *frame;
  // Read right after the frame is seen, so that little later work is counted in. If the reading
  // fails, cpu_at_frame keeps its default.
  if (const std::optional<CpuTime> cpu = ReadCpuTime(process.Pid())) run.cpu_at_frame = *cpu;
  return run;
}

// Kills first, then waits up to 3 s for the window to go: the X server removes it only when it
// notices the closed connection, which can be after the process has been reaped.
void EndRun(ProgramRun& run, ScreenWatch& screen) {
  run.process->Stop(SIGKILL, std::chrono::milliseconds(0));
  screen.WaitForDestroy(run.frame.window.id, Clock::now() + std::chrono::seconds(3));
}

namespace {

// The read end of a pipe, closed when done with.
struct ReportPipe {
  int read_fd = -1;
  int write_fd = -1;
  ReportPipe() {
    int fds[2];
    // Close-on-exec on both ends: the child gets the write end only because keep_fd clears the
    // flag there, and never holds the read end.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    read_fd = fds[0];
    write_fd = fds[1];
  }
  ~ReportPipe() {
    if (read_fd >= 0) close(read_fd);
    if (write_fd >= 0) close(write_fd);
  }
  ReportPipe(const ReportPipe&) = delete;
  ReportPipe& operator=(const ReportPipe&) = delete;
  void CloseWriteEnd() {
    close(write_fd);
    // Keeps the destructor from closing the number again, which may by then belong to another
    // descriptor.
    write_fd = -1;
  }
};

// The moment the program reported, or nothing when it closed the pipe (it
// ended) or said nothing before `deadline`.
std::optional<Clock::time_point> ReadReportedMoment(int fd, Clock::time_point deadline) {
  std::int64_t ns = 0;
  std::size_t got = 0;
  // Gathers the eight bytes even if they come in pieces; a pipe that closes after fewer counts as
  // no report.
  while (got < sizeof ns) {
    // Worked out anew each round, so interrupted calls do not stretch the deadline. The cast drops
    // fractions, so less than 1 ms left counts as over.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return std::nullopt;
    const ssize_t read_now = read(fd, reinterpret_cast<char*>(&ns) + got, sizeof ns - got);
    if (read_now < 0 && errno == EINTR) continue;
    if (read_now <= 0) return std::nullopt;
    got += static_cast<std::size_t>(read_now);
  }
  // steady_clock is CLOCK_MONOTONIC, the clock the report is read from.
  return Clock::time_point(
      std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns)));
}

}  // namespace

ProgramRun StartAndWaitForReportedFrame(const std::string& report_library,
                                        const std::vector<std::string>& environment,
                                        const std::string& program,
                                        std::chrono::milliseconds timeout, bool show_output) {
  ReportPipe report;
  ChildProcess::Options options;
  options.environment = environment;
  options.environment.push_back("LD_PRELOAD=" + report_library);
  // A descriptor keeps its number across fork and exec, so the parent's number is valid in the
  // program.
  options.environment.push_back("IROTSUMI_FIRST_FRAME_FD=" + std::to_string(report.write_fd));
  options.keep_fd = report.write_fd;
  options.quiet = !show_output;

  ProgramRun run;
  run.started = Clock::now();
  run.process = std::make_unique<ChildProcess>(std::vector<std::string>{program}, options);
  // Has to come before the read: with this copy open, a program that died without reporting would
  // not close the pipe, and the wait would last the full timeout.
  report.CloseWriteEnd();
  const std::optional<Clock::time_point> moment =
      ReadReportedMoment(report.read_fd, run.started + timeout);
  ChildProcess& process = *run.process;
  if (!moment) {
    // A closed pipe may also mean the report library was not loaded.
    const bool ended = process.HasExited();
    process.Stop(SIGKILL, std::chrono::milliseconds(0));
    if (ended) throw std::runtime_error(program + " ended before painting its window");
    throw NoFrameInTime(program + " reported no frame in time");
  }
  if (const std::optional<CpuTime> cpu = ReadCpuTime(process.Pid())) run.cpu_at_frame = *cpu;
  // The report holds a single moment, so MsToMap and MsToFirstFrame give the same value for such a
  // run. The frame's window is not filled in here.
  run.frame.mapped = *moment;
  run.frame.painted = *moment;
  return run;
}

}  // namespace probe
