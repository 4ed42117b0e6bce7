#include "editor/printer_notice.h"

namespace glimwork {

std::string PrinterNotice(std::string_view lead, const std::string& printer,
                          const std::string& cause, std::size_t room) {
  const std::string leadText(lead);
  for (const std::string& notice : {leadText + ": " + printer + ": " + cause,
                                    printer + ": " + cause, leadText + ": " + cause}) {
    if (notice.size() <= room) return notice;
  }
  return cause.substr(0, room);
}

}  // namespace glimwork
