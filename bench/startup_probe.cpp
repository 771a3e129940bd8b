// Start-up probe: the wall time from exec to the first painted frame of a
// program's window, and its peak resident memory, against a reference
// program, on a private Xvfb. Rounds alternate the two programs (and which
// goes first in a pair) so that drift of the machine falls on both; the
// figures are medians, and the comparison is the median of per-pair ratios.
// The CPU time the program used up to its first frame is read too: on a
// shared machine it shows how much of the wall time went waiting for a CPU.
// Both programs start under the same conditions: by default on one private
// session bus that the probe starts, as in every desktop session; or with
// no bus, where the D-Bus library is kept from launching one for either.
// With --in-this-session, the programs run in the session the probe runs in
// (a Wayland compositor's), and each reports its own first frame through a
// preloaded library.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "probe/probe_main.h"
#include "probe/proc_stats.h"
#include "probe/program_run.h"
#include "probe/run_options.h"
#include "probe/screen_watch.h"
#include "probe/session_bus.h"
#include "probe/summary.h"
#include "probe/xvfb_server.h"

namespace {

using probe::Clock;

struct Settings : probe::RunOptions {
  Settings() : RunOptions{.settle_ms = 200} {}
  int rounds = 15;
  int warm_up = 2;
  std::string subject;
  std::string reference;
  std::string report_library;  // --in-this-session: no Xvfb of our own
};

// The figures of one program over the measured rounds.
struct Samples {
  std::vector<double> map_ms;
  std::vector<double> frame_ms;
  std::vector<double> cpu_ms;
  std::vector<double> wait_ms;
  std::vector<double> rss_mib;
};

struct Measurement {
  double map_ms = 0;
  double frame_ms = 0;
  double cpu_ms = 0;   // on a CPU, exec to first frame
  double wait_ms = 0;  // ready to run but waiting for a CPU, same span
  double rss_mib = 0;
};

// The per-pair comparisons of subject against reference.
struct Pairs {
  std::vector<double> frame_ratio;
  std::vector<double> cpu_ratio;
  std::vector<double> rss_ratio;
  std::vector<double> rss_difference;
};

void Usage() {
  std::fprintf(stderr,
               "usage: startup-probe [--rounds N] [--warm-up N] [--settle-ms MS]\n"
               "                     [--timeout-ms MS] [--show-output] [--key-values]\n"
               "                     [--no-session-bus] [--in-this-session REPORT_LIBRARY]\n"
               "                     SUBJECT REFERENCE\n"
               "Times SUBJECT and REFERENCE (program paths) from exec to their first painted\n"
               "frame, and reads their peak RSS once painted, in alternating pairs on a\n"
               "private Xvfb and a private session bus. With --no-session-bus there is no\n"
               "bus, and neither program may launch one. With --in-this-session the programs\n"
               "run in this session (WAYLAND_DISPLAY, DISPLAY as they are) with\n"
               "REPORT_LIBRARY preloaded, and report their first frame themselves.\n");
}

bool Parse(int argc, char* argv[], Settings& settings) {
  std::vector<std::string> programs;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    const bool has_value = k + 1 < argc;
    if (arg == "--rounds" && has_value)
      settings.rounds = std::atoi(argv[++k]);
    else if (arg == "--warm-up" && has_value)
      settings.warm_up = std::atoi(argv[++k]);
    else if (arg == "--in-this-session" && has_value)
      settings.report_library = argv[++k];
    else if (probe::TakeRunOption(argc, argv, k, settings))
      continue;
    else if (!arg.empty() && arg[0] != '-')
      programs.push_back(arg);
    else
      return false;
  }
  if (programs.size() != 2 || settings.rounds < 1 || settings.warm_up < 0) return false;
  settings.subject = programs[0];
  settings.reference = programs[1];
  return true;
}

// Where the programs run: a private Xvfb watched from here, or the
// session the probe runs in, where they report their own first frame.
class Stage {
 public:
  Stage(const Settings& settings, const std::vector<std::string>& environment)
      : settings_(settings), environment_(environment) {
    if (settings.report_library.empty()) {
      server_.emplace();
      screen_.emplace(server_->Display());
    }
  }

  std::string Name() const {
    return server_ ? "Xvfb " + server_->Display() : std::string("this session");
  }

  probe::ProgramRun Start(const std::string& program) {
    const auto timeout = std::chrono::milliseconds(settings_.timeout_ms);
    if (!server_)
      return probe::StartAndWaitForReportedFrame(settings_.report_library, environment_, program,
                                                 timeout, settings_.show_output);
    return probe::StartAndWaitForFrame(*screen_, server_->Display(), environment_, program, timeout,
                                       settings_.show_output);
  }

  void End(probe::ProgramRun& run) {
    if (screen_)
      probe::EndRun(run, *screen_);
    else
      run.process->Stop(SIGKILL, std::chrono::milliseconds(0));
  }

 private:
  const Settings& settings_;
  std::vector<std::string> environment_;
  std::optional<probe::XvfbServer> server_;
  std::optional<probe::ScreenWatch> screen_;
};

// One start of `program`: its times, and its peak RSS after the settle.
// A start that paints nothing in time is tried again, twice at most.
Measurement MeasureOnce(Stage& stage, const std::string& program, const Settings& settings) {
  for (int attempt = 1;; ++attempt) {
    try {
      probe::ProgramRun run = stage.Start(program);
      std::this_thread::sleep_for(std::chrono::milliseconds(settings.settle_ms));
      const std::optional<std::int64_t> rss_kib = probe::PeakRssKiB(run.process->Pid());
      Measurement measured{run.MsToMap(), run.MsToFirstFrame(), run.CpuMsToFirstFrame(),
                           run.WaitMsToFirstFrame(),
                           rss_kib ? static_cast<double>(*rss_kib) / 1024.0 : 0.0};
      stage.End(run);
      if (!rss_kib) throw std::runtime_error(program + " ended before its memory was read");
      return measured;
    } catch (const probe::NoFrameInTime& error) {
      if (attempt == 3) throw;
      std::fprintf(stderr, "startup-probe: %s; trying again\n", error.what());
    }
  }
}

void Record(Samples& samples, const Measurement& measured) {
  samples.map_ms.push_back(measured.map_ms);
  samples.frame_ms.push_back(measured.frame_ms);
  samples.cpu_ms.push_back(measured.cpu_ms);
  samples.wait_ms.push_back(measured.wait_ms);
  samples.rss_mib.push_back(measured.rss_mib);
}

void PrintSpread(const char* what, const std::vector<double>& values, const char* unit) {
  std::printf("  %-34s median %8.2f %-4s (min %.2f, max %.2f)\n", what, probe::Median(values), unit,
              probe::Smallest(values), probe::Largest(values));
}

void PrintProgram(const char* role, const std::string& program, const Samples& samples) {
  std::printf("%s %s\n", role, program.c_str());
  PrintSpread("exec to window mapped", samples.map_ms, "ms");
  PrintSpread("exec to first painted frame", samples.frame_ms, "ms");
  PrintSpread("  of which on a CPU", samples.cpu_ms, "ms");
  PrintSpread("  of which waiting for a CPU", samples.wait_ms, "ms");
  PrintSpread("peak RSS (VmHWM)", samples.rss_mib, "MiB");
}

void PrintKeyValues(const Settings& settings, const Samples& subject, const Samples& reference,
                    const Pairs& pairs) {
  const auto line = [](const char* key, double value) { std::printf("%s=%.3f\n", key, value); };
  std::printf("session_bus=%s\n", settings.session_bus ? "private" : "none");
  line("subject_map_ms", probe::Median(subject.map_ms));
  line("subject_frame_ms", probe::Median(subject.frame_ms));
  line("subject_cpu_ms", probe::Median(subject.cpu_ms));
  line("subject_wait_ms", probe::Median(subject.wait_ms));
  line("subject_rss_mib", probe::Median(subject.rss_mib));
  line("reference_map_ms", probe::Median(reference.map_ms));
  line("reference_frame_ms", probe::Median(reference.frame_ms));
  line("reference_cpu_ms", probe::Median(reference.cpu_ms));
  line("reference_wait_ms", probe::Median(reference.wait_ms));
  line("reference_rss_mib", probe::Median(reference.rss_mib));
  line("frame_ratio", probe::Median(pairs.frame_ratio));
  line("frame_ratio_min", probe::Smallest(pairs.frame_ratio));
  line("frame_ratio_max", probe::Largest(pairs.frame_ratio));
  line("cpu_ratio", probe::Median(pairs.cpu_ratio));
  line("cpu_ratio_min", probe::Smallest(pairs.cpu_ratio));
  line("cpu_ratio_max", probe::Largest(pairs.cpu_ratio));
  line("rss_ratio", probe::Median(pairs.rss_ratio));
  line("rss_difference_mib", probe::Median(pairs.rss_difference));
  line("rss_difference_min_mib", probe::Smallest(pairs.rss_difference));
  line("rss_difference_max_mib", probe::Largest(pairs.rss_difference));
}

void PrintReport(const Settings& settings, const std::string& stage, const Samples& subject,
                 const Samples& reference, const Pairs& pairs) {
  std::printf(
      "start-up probe on %s, %s: %d pairs after %d warm-up pairs, RSS read %d ms after "
      "the first frame\n",
      stage.c_str(),
      settings.session_bus ? "on a private session bus" : "with no session bus, none launched",
      settings.rounds, settings.warm_up, settings.settle_ms);
  PrintProgram("subject  ", settings.subject, subject);
  PrintProgram("reference", settings.reference, reference);
  std::printf("per pair, subject against reference\n");
  PrintSpread("first frame, ratio", pairs.frame_ratio, "x");
  PrintSpread("CPU to first frame, ratio", pairs.cpu_ratio, "x");
  PrintSpread("peak RSS, ratio", pairs.rss_ratio, "x");
  PrintSpread("peak RSS, difference", pairs.rss_difference, "MiB");
  if (settings.key_values) PrintKeyValues(settings, subject, reference, pairs);
}

int Run(const Settings& settings) {
  std::optional<probe::SessionBus> bus;
  Stage stage(settings, {probe::SessionBusVariable(settings.session_bus, bus)});
  const auto measure = [&](const std::string& program) {
    return MeasureOnce(stage, program, settings);
  };

  for (int round = 0; round < settings.warm_up; ++round) {
    measure(settings.subject);
    measure(settings.reference);
  }
  Samples subject;
  Samples reference;
  Pairs pairs;
  for (int round = 0; round < settings.rounds; ++round) {
    // Odd pairs start with the reference, so that neither program always
    // runs on the heels of the other.
    Measurement first = measure(round % 2 == 0 ? settings.subject : settings.reference);
    Measurement second = measure(round % 2 == 0 ? settings.reference : settings.subject);
    if (round % 2 == 1) std::swap(first, second);
    Record(subject, first);
    Record(reference, second);
    pairs.frame_ratio.push_back(first.frame_ms / second.frame_ms);
    pairs.cpu_ratio.push_back(first.cpu_ms / second.cpu_ms);
    pairs.rss_ratio.push_back(first.rss_mib / second.rss_mib);
    pairs.rss_difference.push_back(first.rss_mib - second.rss_mib);
  }
  PrintReport(settings, stage.Name(), subject, reference, pairs);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  return irotsumi::bench::ProbeMain<Settings>("startup-probe", argc, argv, Parse, Usage, Run);
}
