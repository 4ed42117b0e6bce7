#pragma once

#include <sys/types.h>

#include <optional>

namespace glimwork::bench {

// CPU time a running process has used so far, user and system together.
struct CpuTime {
  // utime + stime of /proc/PID/stat, in seconds; counted in clock ticks.
  double ticksSeconds = 0;
  // The scheduler's own count of /proc/PID/schedstat, in seconds, when the
  // kernel keeps it: the same time to the nanosecond.
  std::optional<double> schedulerSeconds;
};

std::optional<CpuTime> CpuTimeOf(pid_t pid);
// VmHWM of /proc/PID/status: the most resident memory so far, in KiB.
std::optional<long> PeakResidentKiB(pid_t pid);

}  // namespace glimwork::bench
