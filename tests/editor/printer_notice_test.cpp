/*
 * Checks how a printer notice is shortened to the room it gets, and which text an errno value is
 * reported as. Both tests walk a table and print the room or errno of a row that fails. Neither
 * needs a printer, since names, causes and errors are passed in as plain values.
 */
#include "editor/printer_notice.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace glimwork {
namespace {

TEST(PrinterNotice, GivesUpTheLeadThenTheNameThenTheEndOfTheCause) {
  struct Case {
    std::string printer, cause;
    std::size_t room;
    std::string notice;
  };
  // The full notice for /dev/lp0 is 19 + 10 + 25 = 54 characters, so it fits 54 and loses its lead
  // at 53. When name and cause are too long together, the lead returns if it fits: 19 + 13 = 32
  // within 37.
  const std::vector<Case> cases = {
      {"/dev/lp0", "No such file or directory", 60,
       "Printer not ready: /dev/lp0: No such file or directory"},
      {"/dev/lp0", "No such file or directory", 54,
       "Printer not ready: /dev/lp0: No such file or directory"},
      {"/dev/lp0", "No such file or directory", 53, "/dev/lp0: No such file or directory"},
      {"/dev/usb/lp0", "Permission denied", 37, "/dev/usb/lp0: Permission denied"},
      {"/dev/usb/lp0", "No such file or directory", 37, "No such file or directory"},
      {"|lp -d epson -o raw", "exit status 1", 37, "|lp -d epson -o raw: exit status 1"},
      {"|a long command line of its own", "exit status 1", 37, "Printer not ready: exit status 1"},
      {"/dev/lp0", "No such file or directory", 10, "No such fi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrinterNotice(kPrinterNotReady, c.printer, c.cause, c.room), c.notice) << c.room;
  }
  EXPECT_EQ(PrinterNotice(kPrintingFailed, "|lp", "exit status 2", 37),
            "Printing failed: |lp: exit status 2");
}

TEST(PrinterErrorMessage, NamesEachAnswerOfTheDevice) {
  // Several errno values share one message, so a wrong grouping shows up here.
  const std::vector<std::pair<int, std::string>> answers = {
      {ENOENT, "Device unavailable"}, {ENXIO, "Device unavailable"},
      {ENODEV, "Device unavailable"}, {EBUSY, "Device unavailable"},
      {EACCES, "Device unavailable"}, {EROFS, "Device unavailable"},
      {ENOSPC, "Out of paper"},       {EIO, "Device fault"},
      {EAGAIN, "Device timeout"},     {ETIMEDOUT, "Device timeout"},
      {EPIPE, "Device I/O error"},    {EINVAL, "Device I/O error"},
      {EBADF, "Device I/O error"},
  };
  for (const auto& [error, message] : answers)
    EXPECT_EQ(PrinterErrorMessage(error), message) << error;
}

}  // namespace
}  // namespace glimwork
