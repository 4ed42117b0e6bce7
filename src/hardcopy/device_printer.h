#pragma once

#include <chrono>
#include <string>
#include <utility>

#include "hardcopy/printer.h"

namespace glimwork {

// The printer as a device file (the first parallel port unless the build
// names another), opened for each hardcopy and written without buffering.
// No call hangs: opening never waits for the device, and a byte that the
// device has not taken within the deadline is a "Device timeout".
class DevicePrinter : public Printer {
 public:
  static constexpr std::chrono::milliseconds kWriteDeadline{5000};

  explicit DevicePrinter(std::string path, std::chrono::milliseconds writeDeadline = kWriteDeadline)
      : path_(std::move(path)), writeDeadline_(writeDeadline) {}
  ~DevicePrinter() override { Close(); }
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  std::string Open() override;
  std::string WriteByte(unsigned char byte) override;
  void Close() override;

 private:
  std::string path_;
  std::chrono::milliseconds writeDeadline_;
  int fd_ = -1;
};

// The message for a printer failure's error number.
std::string PrinterErrorMessage(int error);

}  // namespace glimwork
