/*
 * Turns the printer setting into a Printer, or looks for a device when there is no setting. A
 * leading "|" selects a command and the rest of the setting is its text. Nothing is opened here,
 * so a wrong name shows only when the printer's Open is called.
 */
#include "hardcopy/printer_choice.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "hardcopy/command_printer.h"
#include "hardcopy/device_printer.h"

namespace glimwork {

namespace {

// The number of a name "lp<digits>", or -1.
long PrinterNumber(std::string_view name) {
  if (name.size() < 3 || name.substr(0, 2) != "lp") return -1;
  long number = 0;
  for (const char c : name.substr(2)) {
    // The limit is checked before each multiplication, so the number never exceeds 1000009 and
    // cannot overflow.
    if (c < '0' || c > '9' || number > 100000) return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::unique_ptr<Printer> PrinterNamed(const std::string& setting, StopRequest* stop) {
  if (!setting.empty() && setting.front() == '|') {
    // A lone "|" gives an empty command, which CommandPrinter::Open refuses.
    return std::make_unique<CommandPrinter>(setting.substr(1), stop);
  }
  return std::make_unique<DevicePrinter>(setting, DevicePrinter::kWriteDeadline, stop);
}

std::string DefaultPrinterDevice(const std::string& device, const std::string& usbDirectory) {
  struct stat info {};
  if (stat(device.c_str(), &info) == 0) return device;
  DIR* directory = opendir(usbDirectory.c_str());
  if (directory == nullptr) return device;
  std::vector<std::pair<long, std::string>> printers;
  while (const dirent* entry = readdir(directory)) {
    const long number = PrinterNumber(entry->d_name);
    if (number >= 0) printers.emplace_back(number, entry->d_name);
  }
  closedir(directory);
  if (printers.empty()) return device;
  // Pairs compare by number first, so lp2 comes before lp10, which plain text order would reverse.
  return usbDirectory + "/" + std::min_element(printers.begin(), printers.end())->second;
}

std::unique_ptr<Printer> ChoosePrinter(const char* named, const std::string& device,
                                       const std::string& usbDirectory, StopRequest* stop) {
  if (named != nullptr && *named != '\0') return PrinterNamed(named, stop);
  return PrinterNamed(DefaultPrinterDevice(device, usbDirectory), stop);
}

}  // namespace glimwork
