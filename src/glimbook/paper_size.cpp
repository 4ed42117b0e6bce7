#include "glimbook/paper_size.h"

#include <paper.h>

#include <cstdlib>
#include <memory>

#include "book/quoted_text.h"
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
  const struct paper* First() const { return paperfirst(); }
  const struct paper* Next(const struct paper* paper) const { return papernext(paper); }
};

PaperSize SizeOf(const struct paper* paper) {
  return PaperSize{papername(paper), paperpswidth(paper), paperpsheight(paper)};
}

// Where the library found the system's paper name, for a message.
std::string SettingOfPaper() {
  if (const char* file = std::getenv("PAPERCONF"); file != nullptr && *file != '\0') {
    return Quoted(file);
  }
  return "/etc/papersize";
}

}  // namespace

PaperSize SystemPaper() {
  // An empty PAPERSIZE means no setting, as libpaper's own tools take it.
  const char* variable = std::getenv("PAPERSIZE");
  const bool fromVariable = variable != nullptr && *variable != '\0';
  if (variable != nullptr && !fromVariable) unsetenv("PAPERSIZE");
  PaperTable table;
  const std::unique_ptr<char, decltype(&std::free)> name(systempapername(), &std::free);
  if (!name) {
    const struct paper* fallback = table.Find(defaultpapername());
    return SizeOf(fallback != nullptr ? fallback : table.First());
  }
  if (const struct paper* paper = table.Find(name.get())) return SizeOf(paper);
  throw CommandFailure("unknown paper size " + Quoted(name.get()) + " in " +
                       (fromVariable ? std::string("PAPERSIZE") : SettingOfPaper()) +
                       " (see paperconf -a, or give --paper)");
}

PaperSize PaperNamed(const std::string& name) {
  PaperTable table;
  const struct paper* paper = table.Find(name);
  if (paper == nullptr) {
    // The usage hint that follows leads to the help, which tells how to list
    // the sizes: one hint, not two.
    throw UsageError("--paper: unknown paper size " + Quoted(name));
  }
  return SizeOf(paper);
}

std::vector<PaperSize> KnownPapers() {
  PaperTable table;
  std::vector<PaperSize> papers;
  for (const struct paper* paper = table.First(); paper != nullptr; paper = table.Next(paper)) {
    papers.push_back(SizeOf(paper));
  }
  return papers;
}

}  // namespace glimwork::glimbook
