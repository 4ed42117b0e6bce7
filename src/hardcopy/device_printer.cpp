#include "hardcopy/device_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

namespace glimwork {

std::optional<Failure> DevicePrinter::Open() {
  Close();
  if (Stopped()) return PrintingStopped();
  // Non-blocking, so that a device without a listener (a FIFO with no
  // reader, a port with nothing on it) refuses at once instead of hanging.
  // Appending lets a plain file stand in for the printer: like paper, it
  // goes on where the last hardcopy stopped.
  fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) return SystemFailure(errno);
  // The lp driver otherwise retries a printer error for ever; with LPABORT it
  // reports it at once. Only a parallel port is asked: to other devices the
  // request could mean something else.
  struct stat device {};
  if (fstat(fd_, &device) == 0 && S_ISCHR(device.st_mode) && major(device.st_rdev) == LP_MAJOR) {
    ioctl(fd_, LPABORT, 1);
  }
  return std::nullopt;
}

std::optional<Failure> DevicePrinter::WriteByte(unsigned char byte) {
  return WriteByteWithin(fd_, byte, writeDeadline_, stop_);
}

std::optional<Failure> DevicePrinter::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  return std::nullopt;
}

}  // namespace glimwork
