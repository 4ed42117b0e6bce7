/*
 * Words a printer failure from its errno value, and fits a notice of it into a given width by
 * trying three wordings in order.
 */
#include "editor/printer_notice.h"

#include <cerrno>

namespace glimwork {

std::string PrinterErrorMessage(int error) {
  switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case EACCES:
    case EROFS:
      return "Device unavailable";
    case ENOSPC:
      return "Out of paper";
    case EIO:
      return "Device fault";
    case EAGAIN:
    case ETIMEDOUT:
      return "Device timeout";
    default:
      return "Device I/O error";
  }
}

std::string PrinterNotice(std::string_view lead, const std::string& printer,
                          const std::string& cause, std::size_t room) {
  const std::string leadText(lead);
  // With room 30, "Printer not ready: /dev/lp0: Out of paper" (41) is too long, so "/dev/lp0: Out
  // of paper" (22) is returned.
  for (const std::string& notice : {leadText + ": " + printer + ": " + cause,
                                    printer + ": " + cause, leadText + ": " + cause}) {
    if (notice.size() <= room) return notice;
  }
  return cause.substr(0, room);
}

}  // namespace glimwork
