// CPU probe: how much CPU a program burns per second of wall time while it
// sits in its window on a private Xvfb, optionally after a click (the
// game's set-up button starts its clock). With a one-second clock, ms per
// second is ms per tick.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "probe/probe_main.h"
#include "probe/proc_stats.h"
#include "probe/program_run.h"
#include "probe/run_options.h"
#include "probe/screen_watch.h"
#include "probe/session_bus.h"
#include "probe/xvfb_server.h"

namespace {

using probe::Clock;

struct Settings : probe::RunOptions {
  // Sets only the settle time by designated initialiser; the other shared options keep the
  // defaults of RunOptions.
  Settings() : RunOptions{.settle_ms = 1500} {}
  double seconds = 60;
  std::optional<std::pair<int, int>> click;  // inside the window
  std::string program;
};

void Usage() {
  std::fprintf(stderr,
               "usage: cpu-probe [--seconds S] [--click-in-window X,Y] [--settle-ms MS]\n"
               "                 [--timeout-ms MS] [--show-output] [--key-values]\n"
               "                 [--no-session-bus] PROGRAM\n"
               "Starts PROGRAM on a private Xvfb and a private session bus, waits for its first\n"
               "frame, clicks at X,Y of its window if asked, waits the settle time, then\n"
               "measures its CPU time (and the X server's) over S seconds. With\n"
               "--no-session-bus there is no bus, and the program may launch none.\n");
}

// Splits at the first comma, so "570,60" gives 570 and 60. Only a missing comma is refused, and
// then `point` is left as it was; atoi reads a part without leading digits as 0.
bool ParsePoint(const std::string& text, std::pair<int, int>& point) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  point = {std::atoi(text.substr(0, comma).c_str()), std::atoi(text.substr(comma + 1).c_str())};
  return true;
}

// Fills `settings` and says whether the run can start. An option that needs a value but stands
// last fails its has_value test and goes on to the later branches. The first bare word is the
// program; a second one is refused, as no arguments are passed on to the program.
bool Parse(int argc, char* argv[], Settings& settings) {
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    const bool has_value = k + 1 < argc;
    std::pair<int, int> point;
    if (arg == "--seconds" && has_value)
      settings.seconds = std::atof(argv[++k]);
    else if (arg == "--click-in-window" && has_value && ParsePoint(argv[++k], point))
      settings.click = point;
    else if (probe::TakeRunOption(argc, argv, k, settings))
      continue;
    else if (!arg.empty() && arg[0] != '-' && settings.program.empty())
      settings.program = arg;
    else
      return false;
  }
  // atof gives 0 for text that is no number, so `--seconds abc` is refused here together with zero
  // and negative spans.
  return !settings.program.empty() && settings.seconds > 0;
}

// Turns a missing reading into an exception, so that a run never reports a difference against a
// count it could not take. ProbeMain prints the message and returns 1.
probe::CpuTime ReadOrThrow(pid_t pid, const char* who) {
  const std::optional<probe::CpuTime> time = probe::ReadCpuTime(pid);
  if (!time) throw std::runtime_error(std::string(who) + " ended during the measurement");
  return *time;
}

// Sleeps `seconds`, looking every 100 ms whether the program still runs.
void Watch(probe::ChildProcess& process, double seconds) {
  // The cast is needed because a span in floating-point seconds does not convert to the clock's
  // whole units by itself; 2.5 stays two and a half seconds.
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(seconds));
  while (Clock::now() < end) {
    if (process.HasExited()) throw std::runtime_error("the program ended during the measurement");
    // The last sleep is cut to what is left: with 30 ms to go it sleeps 30, not 100. If the end
    // passes in between, the negative span returns at once.
    std::this_thread::sleep_for(
        std::min<Clock::duration>(end - Clock::now(), std::chrono::milliseconds(100)));
  }
}

// The order of the locals matters, on an exception too: they are destroyed in reverse, so the
// program goes before the bus, and both before the X server they were started beside.
int Run(const Settings& settings) {
  probe::XvfbServer server;
  probe::ScreenWatch screen(server.Display());
  // Lives out here so that a bus started for the run outlasts the program using it.
  std::optional<probe::SessionBus> bus;
  probe::ProgramRun run = probe::StartAndWaitForFrame(
      screen, server.Display(), {probe::SessionBusVariable(settings.session_bus, bus)},
      settings.program, std::chrono::milliseconds(settings.timeout_ms), settings.show_output);
  probe::ChildProcess& program = *run.process;

  // Three states: empty when no click was asked for, otherwise whether the window repainted within
  // 2 s. A click without a repaint does not end the run; it is only reported.
  std::optional<bool> click_repainted;
  if (settings.click)
    click_repainted = screen.ClickAndWaitForRepaint(run.frame.window, settings.click->first,
                                                    settings.click->second,
                                                    Clock::now() + std::chrono::seconds(2));
  // Keeps the work of starting up, and of the click, out of the measured span.
  std::this_thread::sleep_for(std::chrono::milliseconds(settings.settle_ms));

  // On both sides the clock is read after the two CPU counts, so the wall span is shifted slightly
  // against the CPU spans but is about as long.
  const probe::CpuTime program_before = ReadOrThrow(program.Pid(), "the program");
  const probe::CpuTime server_before = ReadOrThrow(server.Pid(), "Xvfb");
  const auto started = Clock::now();
  Watch(program, settings.seconds);
  const probe::CpuTime program_after = ReadOrThrow(program.Pid(), "the program");
  const probe::CpuTime server_after = ReadOrThrow(server.Pid(), "Xvfb");
  // The measured span, not settings.seconds, is the divisor, since sleeps overrun.
  const double wall_s = std::chrono::duration<double>(Clock::now() - started).count();
  probe::EndRun(run, screen);

  // Nanoseconds of CPU to milliseconds per wall second: 120,000,000 ns over 60 s is 120 ms / 60 =
  // 2.
  const auto per_second = [wall_s](std::int64_t before_ns, std::int64_t after_ns) {
    return static_cast<double>(after_ns - before_ns) / 1e6 / wall_s;
  };
  // A thread that ends during the span takes its whole run_ns out of the second sum, so this
  // figure can come out too low. The tick count below keeps such threads but is coarse: over 60 s
  // one 10 ms tick is 0.167 ms per second.
  const double exact = per_second(program_before.run_ns, program_after.run_ns);
  const double ticks = per_second(program_before.ticks_ns, program_after.ticks_ns);
  const double server_exact = per_second(server_before.run_ns, server_after.run_ns);

  std::printf("CPU probe on Xvfb %s, %s: %s for %.1f s, %d ms after %s\n", server.Display().c_str(),
              settings.session_bus ? "on a private session bus" : "with no session bus",
              settings.program.c_str(), wall_s, settings.settle_ms,
              settings.click ? "the click" : "the first frame");
  if (click_repainted)
    std::printf("  the click at %d,%d %s the window\n", settings.click->first,
                settings.click->second, *click_repainted ? "repainted" : "did NOT repaint");
  std::printf("  program CPU   %8.3f ms per second (live threads, exact)\n", exact);
  std::printf("  program CPU   %8.3f ms per second (all threads, in 10 ms scheduler ticks)\n",
              ticks);
  std::printf("  Xvfb CPU      %8.3f ms per second\n", server_exact);
  if (settings.key_values) {
    std::printf("session_bus=%s\n", settings.session_bus ? "private" : "none");
    std::printf("program_cpu_ms_per_s=%.4f\n", exact);
    std::printf("program_cpu_ticks_ms_per_s=%.4f\n", ticks);
    std::printf("server_cpu_ms_per_s=%.4f\n", server_exact);
    // Left out, not printed as 0, when no click was asked for.
    if (click_repainted) std::printf("click_repainted=%d\n", *click_repainted ? 1 : 0);
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  return irotsumi::bench::ProbeMain<Settings>("cpu-probe", argc, argv, Parse, Usage, Run);
}
