#include "proc_stats.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace probe {
namespace {

std::string ProcPath(pid_t pid, const std::string& leaf) {
  return "/proc/" + std::to_string(pid) + "/" + leaf;
}

std::optional<std::int64_t> TicksNs(pid_t pid) {
  std::ifstream stat(ProcPath(pid, "stat"));
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  // The command name may hold spaces and parentheses: fields are counted
  // from the last ')'. utime and stime are fields 14 and 15.
  const std::size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(name_end + 2));
  std::string field;
  std::int64_t utime = 0;
  std::int64_t stime = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) utime = std::stoll(field);
    if (number == 15) stime = std::stoll(field);
  }
  if (!fields) return std::nullopt;
  return (utime + stime) * (1'000'000'000 / sysconf(_SC_CLK_TCK));
}

// Adds up the first two fields of each live thread's schedstat: time on a
// CPU and time waiting for one.
void AddSchedstats(pid_t pid, CpuTime& time) {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(ProcPath(pid, "task"), error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    std::int64_t on_cpu_ns = 0;
    std::int64_t waiting_ns = 0;
    if (!(schedstat >> on_cpu_ns >> waiting_ns)) continue;
    time.run_ns += on_cpu_ns;
    time.wait_ns += waiting_ns;
  }
}

}  // namespace

std::optional<std::int64_t> PeakRssKiB(pid_t pid) {
  std::ifstream status(ProcPath(pid, "status"));
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream value(line.substr(6));
    std::int64_t kib = 0;
    if (value >> kib) return kib;
  }
  return std::nullopt;
}

std::optional<CpuTime> ReadCpuTime(pid_t pid) {
  const std::optional<std::int64_t> ticks = TicksNs(pid);
  if (!ticks) return std::nullopt;
  CpuTime time;
  time.ticks_ns = *ticks;
  AddSchedstats(pid, time);
  return time;
}

}  // namespace probe
