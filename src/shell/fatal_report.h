#pragma once

#include "book/fatal_failure.h"
#include "console/console.h"

namespace glimwork {

// Exit statuses: a refused book name and a fatal failure are failures, so
// they do not end with the status of success.
inline constexpr int kRefusedCommandLineStatus = 2;
inline constexpr int kFatalFailureStatus = 1;
// A book that is there but cannot be read, or is open in another program.
inline constexpr int kRefusedBookStatus = 1;
// The terminal went away; a signal ends the program with 128 + its number.
inline constexpr int kInputEndedStatus = 1;

// Tells the failure on the console and waits for a key.
void ReportFatalFailure(Console& console, const FatalFailure& failure);

}  // namespace glimwork
