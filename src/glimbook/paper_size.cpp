#include "glimbook/paper_size.h"

#include <paper.h>

#include <cstdlib>
#include <memory>

#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

// libpaper's table, opened for one question.
class PaperTable {
 public:
  PaperTable() { paperinit(); }
  ~PaperTable() { paperdone(); }
  PaperTable(const PaperTable&) = delete;
  PaperTable& operator=(const PaperTable&) = delete;

  const struct paper* Find(const std::string& name) const { return paperinfo(name.c_str()); }
};

PaperSize SizeOf(const struct paper* paper) {
  return PaperSize{papername(paper), paperpswidth(paper), paperpsheight(paper)};
}

}  // namespace

PaperSize SystemPaper() {
  PaperTable table;
  const std::unique_ptr<char, decltype(&std::free)> name(systempapername(), &std::free);
  if (name) {
    if (const struct paper* paper = table.Find(name.get())) return SizeOf(paper);
  }
  // A system setting that names no known paper: the library's own default.
  if (const struct paper* paper = table.Find(defaultpapername())) return SizeOf(paper);
  return SizeOf(paperfirst());
}

PaperSize PaperNamed(const std::string& name) {
  PaperTable table;
  const struct paper* paper = table.Find(name);
  if (paper == nullptr) {
    throw UsageError("--paper: unknown paper size '" + name + "' (see paperconf -a)");
  }
  return SizeOf(paper);
}

}  // namespace glimwork::glimbook
