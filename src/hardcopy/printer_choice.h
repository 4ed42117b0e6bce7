#pragma once

#include <memory>
#include <string>

#include "hardcopy/printer.h"
#include "hardcopy/stop_request.h"

namespace glimwork {

// The environment variable that names the printer at run time.
inline constexpr const char* kPrinterVariable = "GLIMWORK_PRINTER";

// The printer a setting names: "|COMMAND" pipes each hardcopy to COMMAND,
// anything else is a device or a file, each hardcopy appended.
std::unique_ptr<Printer> PrinterNamed(const std::string& setting, StopRequest* stop);

// The printer when none is named: `device` when it exists, else the first
// printer in `usbDirectory` (lp0, lp1, ... by number), else `device` all the
// same, so that its failure names it.
std::string DefaultPrinterDevice(const std::string& device, const std::string& usbDirectory);

// The printer of the setting `named` (the variable's value, or null when it
// is not set or empty), else the default device.
std::unique_ptr<Printer> ChoosePrinter(const char* named, const std::string& device,
                                       const std::string& usbDirectory, StopRequest* stop);

}  // namespace glimwork
