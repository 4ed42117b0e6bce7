#include "hardcopy/byte_writer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "hardcopy/printer.h"

namespace glimwork {

namespace {

const char* const kTimeout = "Device timeout";

// How long to wait before trying again a device that says it is ready yet
// refuses the byte: a device without a poll of its own always says ready.
constexpr std::chrono::milliseconds kRetryPause{10};

ByteAnswer Failed(int error) {
  return {PrinterErrorMessage(error), ErrorText(error), error};
}

ByteAnswer TimedOut(std::chrono::milliseconds deadline) {
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(deadline).count();
  return {kTimeout, "no answer in " + std::to_string(seconds) + " s", 0};
}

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

std::string ErrorText(int error) {
  return std::strerror(error);
}

ByteAnswer WriteByteWithin(int fd, unsigned char byte, std::chrono::milliseconds deadlineAfter,
                           StopRequest* stop) {
  if (fd < 0) return Failed(EBADF);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + deadlineAfter;
  bool saidReady = false;
  for (;;) {
    if (stop != nullptr && stop->StopRequested()) return {kPrintingStopped, kPrintingStopped, 0};
    const ssize_t written = write(fd, &byte, 1);
    if (written == 1) return {};
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Failed(errno);

    // The device cannot take the byte yet: wait until it can, or give up.
    if (saidReady) std::this_thread::sleep_for(kRetryPause);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return TimedOut(deadlineAfter);
    // With a stop to watch, in short steps: its signal may have come just
    // before the wait began.
    const auto wait = stop != nullptr ? std::min<long long>(left, kStopCheck.count()) : left;
    pollfd ready{fd, POLLOUT, 0};
    const int answer = poll(&ready, 1, static_cast<int>(wait));
    if (answer == 0 && wait == left) return TimedOut(deadlineAfter);
    if (answer < 0 && errno != EINTR) return Failed(errno);
    // On POLLERR or POLLHUP the next write gives the device's own error.
    saidReady = answer > 0;
  }
}

}  // namespace glimwork
