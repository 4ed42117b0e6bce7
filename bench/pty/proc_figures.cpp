#include "proc_figures.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pty_session.h"

namespace glimwork::bench {

using terminal_test::ReadProcFile;

std::optional<CpuTime> CpuTimeOf(pid_t pid) {
  const std::optional<std::string> stat = ReadProcFile(pid, "stat");
  if (!stat) return std::nullopt;
  // The name in parentheses may hold blanks; the fields after it may not.
  const auto nameEnd = stat->rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat->substr(nameEnd + 1));
  std::vector<std::string> after;
  for (std::string field; fields >> field;) after.push_back(field);
  // Field 3 (the state) comes first here, so utime (14) and stime (15) are
  // the 12th and 13th.
  if (after.size() < 13) return std::nullopt;
  CpuTime time;
  const double ticks = std::stod(after[11]) + std::stod(after[12]);
  time.ticksSeconds = ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  if (const std::optional<std::string> sched = ReadProcFile(pid, "schedstat")) {
    std::istringstream in(*sched);
    double nanoseconds = 0;
    if (in >> nanoseconds) time.schedulerSeconds = nanoseconds / 1e9;
  }
  return time;
}

std::optional<long> PeakResidentKiB(pid_t pid) {
  const std::optional<std::string> status = ReadProcFile(pid, "status");
  if (!status) return std::nullopt;
  std::istringstream lines(*status);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return std::nullopt;
}

}  // namespace glimwork::bench
