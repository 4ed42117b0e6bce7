#include "shell/fatal_report.h"

#include <string>

namespace glimwork {

void ReportFatalFailure(Console& console, const FatalFailure& failure) {
  // The report scrolls over the picture: no row of it is spare any longer.
  console.SetSpareRows({});
  console.LineEnd();
  std::string text = failure.message;
  if (!failure.place.empty()) text += " in " + failure.place;
  // A long report goes on over the next rows rather than being cut.
  const int width = console.screen().width();
  for (std::size_t from = 0; from < text.size(); from += width) {
    console.WriteText(std::string_view(text).substr(from, width), true);
  }
  // The output is a terminal: the program does not start on anything else.
  console.LineEnd();
  console.WriteText("Hit any key to return to system");
  console.Present();
  // Keys typed before the failure do not count as the answer.
  while (!console.PollKey().empty()) {
  }
  console.WaitKey();
  console.LineEnd();
  console.Present();
}

}  // namespace glimwork
