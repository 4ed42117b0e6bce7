/*
 * Counts the system calls a running process makes while a callback drives it, by attaching strace
 * from a forked child. The parent waits until /proc shows a tracer, runs the callback, interrupts
 * strace and reads the total from its summary file.
 */
#include "syscall_count.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pty_session.h"
#include "support/temp_dir.h"

namespace glimwork::bench {

namespace {

bool Traced(pid_t pid) {
  const auto status = terminal_test::ReadProcFile(pid, "status");
  if (!status) return false;
  const auto at = status->find("TracerPid:");
  // The 10 skips "TracerPid:" itself; stol passes over the blank after it, and 0 means no tracer.
  return at != std::string::npos && std::stol(status->substr(at + 10)) != 0;
}

// The calls column of the total line of strace's summary; a summary
// without one counted none.
std::optional<long> TotalCalls(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::vector<std::string> f;
    for (std::string field; fields >> field;) f.push_back(field);
    // Without errors that column is blank: "100.00 0.002 4 500 total" has five fields, and f[3] is
    // 500.
    if (f.size() >= 5 && f.back() == "total") return std::stol(f[3]);
  }
  return 0;
}

}  // namespace

std::optional<long> CountSystemCalls(pid_t pid, const std::function<bool()>& work) {
  if (access("/usr/bin/strace", X_OK) != 0) return std::nullopt;
  testing::TempDir directory;
  const std::string summary = directory.path() + "/summary";
  const std::string target = std::to_string(pid);
  const pid_t tracer = fork();
  if (tracer < 0) return std::nullopt;
  if (tracer == 0) {
    execl("/usr/bin/strace", "strace", "-c", "-q", "-o", summary.c_str(), "-p", target.c_str(),
          static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!Traced(pid) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The attach itself wakes the process once; let that pass first.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Without an attached tracer the work never runs.
  const bool done = Traced(pid) && work();
  kill(tracer, SIGINT);
  int status = 0;
  // strace writes its summary on the way out, so reap it before reading.
  waitpid(tracer, &status, 0);
  if (!done) return std::nullopt;
  return TotalCalls(summary);
}

}  // namespace glimwork::bench
