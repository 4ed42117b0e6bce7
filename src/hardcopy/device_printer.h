#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "hardcopy/byte_writer.h"
#include "hardcopy/printer.h"
#include "hardcopy/stop_request.h"

namespace glimwork {

// The printer as a device file (or a plain file that gathers the
// hardcopies), opened for each hardcopy and written without buffering.
// No call hangs: opening never waits for the device, and a byte that the
// device has not taken within the deadline is a "Device timeout".
class DevicePrinter : public Printer {
 public:
  static constexpr std::chrono::milliseconds kWriteDeadline{5000};

  // With `stop`, a stop asked for ends any call within kStopCheck with
  // PrintingStopped().
  static constexpr std::chrono::milliseconds kStopCheck = glimwork::kStopCheck;

  explicit DevicePrinter(std::string path, std::chrono::milliseconds writeDeadline = kWriteDeadline,
                         StopRequest* stop = nullptr)
      : path_(std::move(path)), writeDeadline_(writeDeadline), stop_(stop) {}
  ~DevicePrinter() override { Close(); }
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  std::optional<Failure> Open() override;
  std::optional<Failure> WriteByte(unsigned char byte) override;
  std::optional<Failure> Close() override;
  std::string Name() const override { return path_; }

 private:
  bool Stopped() const { return stop_ != nullptr && stop_->StopRequested(); }

  std::string path_;
  std::chrono::milliseconds writeDeadline_;
  StopRequest* stop_;
  int fd_ = -1;
};

}  // namespace glimwork
