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
    return SizeOf(fallback != nullptr ? fallback : paperfirst());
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
    throw UsageError("--paper: unknown paper size " + Quoted(name) + " (see paperconf -a)");
  }
  return SizeOf(paper);
}

}  // namespace glimwork::glimbook
