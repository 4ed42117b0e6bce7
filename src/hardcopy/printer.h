#pragma once

#include <cerrno>
#include <optional>
#include <string>

#include "book/failure.h"

namespace glimwork {

inline constexpr const char* kPrintingStopped = "Printing stopped";

// The failure of a hardcopy abandoned because the program was told to stop.
inline Failure PrintingStopped() {
  return {ECANCELED, kPrintingStopped};
}
inline bool IsPrintingStopped(const Failure& failure) {
  return failure.error == ECANCELED;
}

// The line printer, written one byte at a time. Every call reports its
// failure at once, if any: its error number says what went wrong (ENOSPC
// for paper run out, ETIMEDOUT for a device that did not answer in time,
// EIO for a command that failed its hardcopy), its cause says it in the
// system's own words for the user ("No such file or directory", "exit
// status 1"). Once the program has been told to stop, every call gives
// PrintingStopped(): the hardcopy is then abandoned, nothing more is sent,
// and the program stops as it would at a key wait.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual std::optional<Failure> Open() = 0;
  virtual std::optional<Failure> WriteByte(unsigned char byte) = 0;
  // Ends the hardcopy. A printer that learns only now whether it took the
  // hardcopy (a command that exits with its verdict) tells its failure here.
  virtual std::optional<Failure> Close() = 0;
  // Where the hardcopies go, as the user named it: "/dev/lp0", "|lp -o raw".
  virtual std::string Name() const = 0;
};

}  // namespace glimwork
