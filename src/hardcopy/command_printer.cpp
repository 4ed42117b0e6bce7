/*
 * Runs a shell command for each hardcopy and feeds it the bytes through a pipe. Open starts the
 * command and keeps the pipe's write end, WriteByte fills it, and Close ends the input and waits
 * for the exit status. A child that outlasts that wait is not killed but moved to leftBehind_, and
 * a later Open collects it. fd_ and child_ are -1 while there is no pipe or no command to wait
 * for.
 */
#include "hardcopy/command_printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "hardcopy/byte_writer.h"

extern char** environ;

namespace glimwork {

namespace {

// How often a command that has been given its last byte is asked whether
// it has ended.
constexpr std::chrono::milliseconds kVerdictCheck{5};

}  // namespace

std::optional<Failure> CommandVerdict(int waitStatus) {
  // The command's failure is the printer's fault ("Device fault").
  if (WIFEXITED(waitStatus)) {
    const int status = WEXITSTATUS(waitStatus);
    if (status == 0) return std::nullopt;
    return Failure{EIO, "exit status " + std::to_string(status)};
  }
  if (WIFSIGNALED(waitStatus)) {
    // The name comes without its prefix, "TERM" for SIGTERM, and is null for a signal that has
    // none.
    const char* name = sigabbrev_np(WTERMSIG(waitStatus));
    return Failure{EIO, name != nullptr
                            ? std::string("killed by SIG") + name
                            : "killed by signal " + std::to_string(WTERMSIG(waitStatus))};
  }
  return Failure{EIO, "ended unexpectedly"};
}

std::optional<Failure> CommandPrinter::Open() {
  // A hardcopy still open is ended first, its verdict dropped, since fd_ and child_ are about to
  // be overwritten.
  Close();
  ReapLeftBehind();
  stoppedReading_ = false;
  if (Stopped()) return PrintingStopped();
  // An empty command would take every hardcopy and print none.
  if (command_.find_first_not_of(" \t") == std::string::npos) {
    return Failure{ENOENT, "no command after |"};
  }
  int pipeEnds[2];
  // Close-on-exec keeps the write end out of the command, which would otherwise hold its own input
  // open and never see it end. The copy made on standard input does not carry the flag.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return SystemFailure(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The program ignores SIGPIPE; the command gets the usual default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without this flag the set of default signals is ignored, and an ignored SIGPIPE would be
  // inherited through exec.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::string shell = "/bin/sh", dashC = "-c";
  char* argv[] = {shell.data(), dashC.data(), command_.data(), nullptr};
  pid_t child = -1;
  const int error = posix_spawn(&child, "/bin/sh", &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // With the read end held only on the command's side, its exit makes our writes fail with EPIPE.
  close(pipeEnds[0]);
  if (error != 0) {
    close(pipeEnds[1]);
    // posix_spawn returns its error number instead of setting errno.
    return SystemFailure(error);
  }
  child_ = child;
  fd_ = pipeEnds[1];
  // Only the write end becomes non-blocking: a full pipe then gives EAGAIN, which lets
  // WriteByteWithin watch its deadline and the stop request.
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  return std::nullopt;
}

std::optional<Failure> CommandPrinter::WriteByte(unsigned char byte) {
  if (fd_ < 0) return SystemFailure(EBADF);
  if (stoppedReading_) return std::nullopt;
  std::optional<Failure> failure = WriteByteWithin(fd_, byte, kWriteDeadline, stop_);
  if (failure && failure->error == EPIPE) {
    // The command has closed its input; its exit status tells whether that
    // was a failure.
    stoppedReading_ = true;
    return std::nullopt;
  }
  return failure;
}

std::optional<Failure> CommandPrinter::Close() {
  // Closing the pipe is the command's end of input, so it has to come before the wait: a command
  // that reads to the end would not finish otherwise.
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  // A second Close, such as the destructor's, finds no child and reports nothing.
  if (child_ < 0) return std::nullopt;
  return AwaitVerdict();
}

std::optional<Failure> CommandPrinter::AwaitVerdict() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + verdictDeadline_;
  for (;;) {
    int waitStatus = 0;
    // WNOHANG returns 0 while the command runs, so the loop can also look at the stop request and
    // the deadline.
    const pid_t ended = waitpid(child_, &waitStatus, WNOHANG);
    if (ended == child_) {
      child_ = -1;
      return CommandVerdict(waitStatus);
    }
    if (ended < 0 && errno != EINTR) {
      const int error = errno;
      child_ = -1;
      return SystemFailure(error);
    }
    const bool stopped = Stopped();
    if (stopped || Clock::now() >= deadline) {
      leftBehind_.push_back(child_);
      child_ = -1;
      if (stopped) return PrintingStopped();
      // Rounded up to whole seconds: 1500 ms is told as 2 s.
      const auto seconds = std::chrono::ceil<std::chrono::seconds>(verdictDeadline_).count();
      return Failure{ETIMEDOUT, "still running after " + std::to_string(seconds) + " s"};
    }
    std::this_thread::sleep_for(kVerdictCheck);
  }
}

void CommandPrinter::ReapLeftBehind() {
  // Only 0 means still running; a collected child and a failed wait both leave the list.
  std::erase_if(leftBehind_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace glimwork
