#include "hardcopy/device_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace glimwork {

std::string PrinterErrorMessage(int error) {
  switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case EACCES:
    case EROFS:
      return "Device unavailable";
    case ENOSPC:
      return "Out of paper";
    case EIO:
      return "Device fault";
    case EAGAIN:
    case ETIMEDOUT:
      return "Device timeout";
    default:
      return "Device I/O error";
  }
}

std::string DevicePrinter::Open() {
  Close();
  fd_ = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) return PrinterErrorMessage(errno);
  return {};
}

std::string DevicePrinter::WriteByte(unsigned char byte) {
  if (fd_ < 0) return PrinterErrorMessage(ENODEV);
  for (;;) {
    const ssize_t n = write(fd_, &byte, 1);
    if (n == 1) return {};
    if (n < 0 && errno == EINTR) continue;
    return PrinterErrorMessage(n < 0 ? errno : EIO);
  }
}

void DevicePrinter::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace glimwork
