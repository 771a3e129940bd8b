#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace probe {

// The peak resident set of a running process (VmHWM), in KiB.
std::optional<std::int64_t> PeakRssKiB(pid_t pid);

// CPU time a process has used so far, by two counts of the kernel.
struct CpuTime {
  // utime + stime of /proc/<pid>/stat: every thread, dead ones included,
  // but only in scheduler ticks (10 ms).
  std::int64_t ticks_ns = 0;
  // The sum of /proc/<pid>/task/*/schedstat: exact to the nanosecond, but
  // only for the threads still alive.
  std::int64_t run_ns = 0;
  // From the same file: time the live threads were ready to run but waited
  // for a CPU. On a loaded machine this is what stretches wall times.
  std::int64_t wait_ns = 0;
};

std::optional<CpuTime> ReadCpuTime(pid_t pid);

}  // namespace probe
