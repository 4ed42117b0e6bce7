#include "editor/printer_notice.h"

#include <gtest/gtest.h>

#include <vector>

namespace glimwork {
namespace {

TEST(PrinterNotice, GivesUpTheLeadThenTheNameThenTheEndOfTheCause) {
  struct Case {
    std::string printer, cause;
    std::size_t room;
    std::string notice;
  };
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

}  // namespace
}  // namespace glimwork
