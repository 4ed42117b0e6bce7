#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "hardcopy/printer.h"
#include "hardcopy/stop_request.h"

namespace glimwork {

// A command that each hardcopy is piped to, run by /bin/sh: the usual way to
// a spooler queue ("lp -d epson -o raw"). The command's own output goes
// nowhere, so that it cannot write over the screen. Its exit status is the
// verdict on the hardcopy, told by Close: a command that stops reading is
// sent nothing more, and its status says whether that was a failure.
class CommandPrinter : public Printer {
 public:
  static constexpr std::chrono::milliseconds kWriteDeadline{5000};
  // How long a command may take after the last byte to give its verdict;
  // one that takes longer is left to finish on its own.
  static constexpr std::chrono::milliseconds kVerdictDeadline{10000};

  explicit CommandPrinter(std::string command, StopRequest* stop = nullptr,
                          std::chrono::milliseconds verdictDeadline = kVerdictDeadline)
      : command_(std::move(command)), stop_(stop), verdictDeadline_(verdictDeadline) {}
  ~CommandPrinter() override { Close(); }
  CommandPrinter(const CommandPrinter&) = delete;
  CommandPrinter& operator=(const CommandPrinter&) = delete;

  std::optional<Failure> Open() override;
  std::optional<Failure> WriteByte(unsigned char byte) override;
  std::optional<Failure> Close() override;
  std::string Name() const override { return "|" + command_; }

 private:
  bool Stopped() const { return stop_ != nullptr && stop_->StopRequested(); }
  // Waits for the command to end; returns its failure, if any.
  std::optional<Failure> AwaitVerdict();
  // Collects the commands that were left to finish and have ended since.
  void ReapLeftBehind();

  std::string command_;
  StopRequest* stop_;
  std::chrono::milliseconds verdictDeadline_;
  pid_t child_ = -1;
  int fd_ = -1;
  bool stoppedReading_ = false;
  std::vector<pid_t> leftBehind_;
};

// The failure a command's wait status tells, EIO with the words for it:
// "exit status 3", "killed by SIGTERM"; none for an exit status of 0.
std::optional<Failure> CommandVerdict(int waitStatus);

}  // namespace glimwork
