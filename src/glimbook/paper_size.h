#pragma once

#include <string>
#include <vector>

namespace glimwork::glimbook {

// A sheet of paper, in PostScript points (1/72 inch).
struct PaperSize {
  std::string name;
  double width = 0;
  double height = 0;
};

// The system's paper as libpaper gives it: PAPERSIZE (an empty one counts
// as unset), PAPERCONF or /etc/papersize, else libpaper's default. Throws
// CommandFailure naming the setting when it names no paper libpaper knows.
PaperSize SystemPaper();

// A paper that libpaper knows by name ("a4", "Letter"). Throws UsageError
// for one it does not know.
PaperSize PaperNamed(const std::string& name);

// Every paper libpaper knows, in its order.
std::vector<PaperSize> KnownPapers();

}  // namespace glimwork::glimbook
