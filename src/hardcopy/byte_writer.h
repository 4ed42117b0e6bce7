#pragma once

#include <chrono>
#include <optional>

#include "book/failure.h"
#include "hardcopy/stop_request.h"

namespace glimwork {

// Writes one byte to a non-blocking descriptor, waiting for the device to
// take it until `deadline` has passed; with `stop`, a stop asked for ends
// the wait within kStopCheck. Returns the failure as Printer tells it.
std::optional<Failure> WriteByteWithin(int fd, unsigned char byte,
                                       std::chrono::milliseconds deadline, StopRequest* stop);

inline constexpr std::chrono::milliseconds kStopCheck{100};

}  // namespace glimwork
