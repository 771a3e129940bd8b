#include "program_run.h"

#include <signal.h>

#include <stdexcept>

namespace probe {
namespace {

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
  options.environment.push_back("DISPLAY=" + display);
  // The program must come up on this X server as a player's would, whatever
  // platform the calling shell asks Qt for.
  options.unset = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
  options.quiet = !show_output;

  ProgramRun run;
  run.started = Clock::now();
  run.process = std::make_unique<ChildProcess>(std::vector<std::string>{program}, options);
  ChildProcess& process = *run.process;
  const std::optional<FirstFrame> frame =
      screen.WaitForFirstFrame(run.started + timeout, [&process] { return !process.HasExited(); });
  if (!frame) {
    const bool ended = process.HasExited();
    process.Stop(SIGKILL, std::chrono::milliseconds(0));
    if (ended) throw std::runtime_error(program + " ended before painting its window");
    throw NoFrameInTime(program + " painted no window in time");
  }
  run.frame = *frame;
  if (const std::optional<CpuTime> cpu = ReadCpuTime(process.Pid())) run.cpu_at_frame = *cpu;
  return run;
}

void EndRun(ProgramRun& run, ScreenWatch& screen) {
  run.process->Stop(SIGKILL, std::chrono::milliseconds(0));
  screen.WaitForDestroy(run.frame.window.id, Clock::now() + std::chrono::seconds(3));
}

}  // namespace probe
