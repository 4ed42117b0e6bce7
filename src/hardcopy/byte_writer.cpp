#include "hardcopy/byte_writer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "hardcopy/printer.h"

namespace glimwork {

namespace {

// How long to wait before trying again a device that says it is ready yet
// refuses the byte: a device without a poll of its own always says ready.
constexpr std::chrono::milliseconds kRetryPause{10};

Failure TimedOut(std::chrono::milliseconds deadline) {
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(deadline).count();
  return {ETIMEDOUT, "no answer in " + std::to_string(seconds) + " s"};
}

}  // namespace

std::optional<Failure> WriteByteWithin(int fd, unsigned char byte,
                                       std::chrono::milliseconds deadlineAfter, StopRequest* stop) {
  if (fd < 0) return SystemFailure(EBADF);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + deadlineAfter;
  bool saidReady = false;
  for (;;) {
    if (stop != nullptr && stop->StopRequested()) return PrintingStopped();
    const ssize_t written = write(fd, &byte, 1);
    if (written == 1) return std::nullopt;
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return SystemFailure(errno);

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
    if (answer < 0 && errno != EINTR) return SystemFailure(errno);
    // On POLLERR or POLLHUP the next write gives the device's own error.
    saidReady = answer > 0;
  }
}

}  // namespace glimwork
