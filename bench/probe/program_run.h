#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "proc_stats.h"
#include "screen_watch.h"

namespace probe {

// One start of a program under test, up to its first painted frame.
struct ProgramRun {
  std::unique_ptr<ChildProcess> process;
  Clock::time_point started;  // just before fork and exec
  FirstFrame frame;
  CpuTime cpu_at_frame;  // read as soon as the frame showed

  double MsToMap() const;
  double MsToFirstFrame() const;
  double CpuMsToFirstFrame() const { return static_cast<double>(cpu_at_frame.run_ns) / 1e6; }
  double WaitMsToFirstFrame() const { return static_cast<double>(cpu_at_frame.wait_ns) / 1e6; }
};

// The program was still running at the deadline without a painted frame:
// on a loaded machine, worth another try.
struct NoFrameInTime : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Starts `program` on `display`, with `environment` ("NAME=value") on top
// of ours, and waits for its first frame. Throws NoFrameInTime when it
// does not paint within `timeout`, and std::runtime_error when it cannot
// start or ends before it paints.
ProgramRun StartAndWaitForFrame(ScreenWatch& screen, const std::string& display,
                                const std::vector<std::string>& environment,
                                const std::string& program, std::chrono::milliseconds timeout,
                                bool show_output);

// Kills the program and waits for its window to leave the screen.
void EndRun(ProgramRun& run, ScreenWatch& screen);

// Starts `program` in the session this probe runs in (a Wayland
// compositor's, where no screen can be watched from outside), with
// `report_library` preloaded: the program itself reports when it handed its
// first frame to the display server (first_frame_report.c). Its window is
// not known; the run's `mapped` is the frame's moment. Throws as above.
ProgramRun StartAndWaitForReportedFrame(const std::string& report_library,
                                        const std::vector<std::string>& environment,
                                        const std::string& program,
                                        std::chrono::milliseconds timeout, bool show_output);

}  // namespace probe
