#include "hardcopy/device_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace glimwork {

namespace {

const char* const kTimeout = "Device timeout";

// How long to wait before trying again a device that says it is ready yet
// refuses the byte: a device without a poll of its own always says ready.
constexpr std::chrono::milliseconds kRetryPause{10};

}  // namespace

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
      return kTimeout;
    default:
      return "Device I/O error";
  }
}

std::string DevicePrinter::Open() {
  Close();
  if (Stopped()) return kPrintingStopped;
  // Non-blocking, so that a device without a listener (a FIFO with no
  // reader, a port with nothing on it) refuses at once instead of hanging.
  // Appending lets a plain file stand in for the printer: like paper, it
  // goes on where the last hardcopy stopped.
  fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) return PrinterErrorMessage(errno);
  // The lp driver otherwise retries a printer error for ever; with LPABORT it
  // reports it at once. Only a parallel port is asked: to other devices the
  // request could mean something else.
  struct stat device {};
  if (fstat(fd_, &device) == 0 && S_ISCHR(device.st_mode) && major(device.st_rdev) == LP_MAJOR) {
    ioctl(fd_, LPABORT, 1);
  }
  return {};
}

std::string DevicePrinter::WriteByte(unsigned char byte) {
  if (fd_ < 0) return PrinterErrorMessage(EBADF);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + writeDeadline_;
  bool saidReady = false;
  for (;;) {
    if (Stopped()) return kPrintingStopped;
    const ssize_t written = write(fd_, &byte, 1);
    if (written == 1) return {};
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return PrinterErrorMessage(errno);

    // The device cannot take the byte yet: wait until it can, or give up.
    if (saidReady) std::this_thread::sleep_for(kRetryPause);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return kTimeout;
    // With a stop to watch, in short steps: its signal may have come just
    // before the wait began.
    const auto wait = stop_ != nullptr ? std::min<long long>(left, kStopCheck.count()) : left;
    pollfd ready{fd_, POLLOUT, 0};
    const int answer = poll(&ready, 1, static_cast<int>(wait));
    if (answer == 0 && wait == left) return kTimeout;
    if (answer < 0 && errno != EINTR) return PrinterErrorMessage(errno);
    // On POLLERR or POLLHUP the next write gives the device's own error.
    saidReady = answer > 0;
  }
}

void DevicePrinter::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace glimwork
