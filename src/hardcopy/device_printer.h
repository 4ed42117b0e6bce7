#pragma once

#include <string>

#include "hardcopy/printer.h"

namespace glimwork {

// The printer as a device file (the first parallel port unless the build
// names another), opened for each hardcopy and written without buffering.
class DevicePrinter : public Printer {
 public:
  explicit DevicePrinter(std::string path) : path_(std::move(path)) {}
  ~DevicePrinter() override { Close(); }

  std::string Open() override;
  std::string WriteByte(unsigned char byte) override;
  void Close() override;

 private:
  std::string path_;
  int fd_ = -1;
};

// The message for a printer failure's error number.
std::string PrinterErrorMessage(int error);

}  // namespace glimwork
