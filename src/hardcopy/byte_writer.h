#pragma once

#include <chrono>
#include <string>

#include "hardcopy/stop_request.h"

namespace glimwork {

// The answer of one write of a byte to a printer's file descriptor.
struct ByteAnswer {
  std::string failure;  // empty: taken; else the printer message of Printer
  std::string cause;    // the system's words for the failure
  int error = 0;        // its error number, 0 for a timeout or a stop
};

// Writes one byte to a non-blocking descriptor, waiting for the device to
// take it until `deadline` has passed; with `stop`, a stop asked for ends
// the wait within kStopCheck.
ByteAnswer WriteByteWithin(int fd, unsigned char byte, std::chrono::milliseconds deadline,
                           StopRequest* stop);

inline constexpr std::chrono::milliseconds kStopCheck{100};

// The printer message for a failure's error number.
std::string PrinterErrorMessage(int error);
// The system's words for an error number.
std::string ErrorText(int error);

}  // namespace glimwork
