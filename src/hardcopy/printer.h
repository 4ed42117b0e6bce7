#pragma once

#include <string>

namespace glimwork {

inline constexpr const char* kPrintingStopped = "Printing stopped";

// The line printer, written one byte at a time. Every call reports its
// failure at once: an empty text on success, else the failure's message
// ("Device unavailable", "Out of paper", "Device fault", "Device timeout",
// "Device I/O error"), or kPrintingStopped once the program has been told to
// stop: the hardcopy is then abandoned, nothing more is sent, and the
// program stops as it would at a key wait.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual std::string Open() = 0;
  virtual std::string WriteByte(unsigned char byte) = 0;
  // Ends the hardcopy. A printer that learns only now whether it took the
  // hardcopy (a command that exits with its verdict) tells its failure here.
  virtual std::string Close() = 0;
  // Where the hardcopies go, as the user named it: "/dev/lp0", "|lp -o raw".
  virtual std::string Name() const = 0;
  // The system's own words for the last failure, for the user:
  // "No such file or directory", "exit status 1".
  virtual std::string FailureCause() const = 0;
};

}  // namespace glimwork
