#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glimwork {

inline constexpr std::string_view kPrinterNotReady = "Printer not ready";
inline constexpr std::string_view kPrintingFailed = "Printing failed";

// The message for a printer's failure, by its error number (Printer):
// "Device unavailable", "Out of paper", "Device fault", "Device timeout" or
// "Device I/O error".
std::string PrinterErrorMessage(int error);

// The notice of a hardcopy that `printer` refused for `cause`, in at most
// `room` columns: "Printer not ready: /dev/lp0: No such file or directory".
// What does not fit goes first: the lead, then the printer's name, then the
// end of the cause.
std::string PrinterNotice(std::string_view lead, const std::string& printer,
                          const std::string& cause, std::size_t room);

}  // namespace glimwork
