#include "editor/print_command.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app.h"
#include "editor/frame_notice.h"
#include "editor/printer_notice.h"
#include "hardcopy/printed_lines.h"

namespace glimwork {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// It covers the book name and ends before the edit-mode word.
constexpr int kPrintingWidth = 26;

// Writes to the printer one byte at a time and keeps the printer column: a
// byte counts only once the printer has taken it.
class PrinterLine {
 public:
  PrinterLine(Printer& printer, int& column) : printer_(printer), column_(column) {}

  // Sends bytes until one fails; returns that failure, if any.
  std::optional<Failure> Send(std::string_view bytes) {
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      if (std::optional<Failure> failure = printer_.WriteByte(byte)) return failure;
      if (byte == '\r') {
        column_ = 1;
      } else if (byte >= 32) {
        ++column_;
      }
    }
    return std::nullopt;
  }

  // One printed line and its CR LF. A normal-size line that is not empty
  // first goes to printer column 2, wherever the printer stands.
  std::optional<Failure> SendLine(const std::string& line, PrintSize size) {
    std::string bytes;
    if (size == PrintSize::Normal && !line.empty()) {
      if (column_ > 2) bytes += kLineEnd;
      if (column_ != 2) bytes += ' ';
    }
    bytes += line;
    bytes += kLineEnd;
    return Send(bytes);
  }

 private:
  Printer& printer_;
  int& column_;  // 1 at the start of a printed line
};

void ShowPrintingStatus(App& app) {
  WriteOnTopEdge(app, "**PRINTING**", kPrintingWidth);
  app.console.Present();
}

// The first line, the printer's opening included, is sent under the guard:
// a failure there only sets PrinterFailed. Returns the failure.
std::optional<Failure> SendFirstLineGuarded(App& app, PrinterLine& out, const std::string& line,
                                            PrintSize size) {
  std::optional<Failure> failure = app.printer.Open();
  if (!failure) failure = out.SendLine(line, size);
  if (failure && !IsPrintingStopped(*failure)) app.flags.PrinterFailed = true;
  return failure;
}

// Tells a failed hardcopy on the frame until a key, which is dropped. Keys
// typed while it printed are dropped first, so the notice waits for a key
// pressed after it appeared.
void TellOnFrame(App& app, const std::string& notice) {
  while (!app.console.PollKey().empty()) {
  }
  ShowFailureOnFrame(app, notice);
  app.console.SetColours(app.colours.BorderFg, app.colours.BorderBg);
}

std::string NoticeOf(App& app, std::string_view lead, const Failure& failure) {
  return PrinterNotice(lead, app.printer.Name(), failure.cause, TopEdgeRoom(app.layout));
}

void PrintPage(App& app, PrintSelection selection, PrintSize size) {
  app.flags.PrinterFailed = false;
  ShowPrintingStatus(app);
  const std::vector<std::string> lines =
      HardcopyLines(app.book, app.edit.CurrentPage, selection, size);
  PrinterLine out(app.printer, app.printerColumn);
  std::optional<Failure> failure = SendFirstLineGuarded(app, out, lines.front(), size);
  for (std::size_t i = 1; i < lines.size() && !failure; ++i) {
    failure = out.SendLine(lines[i], size);
  }
  // A printer that gives its verdict only at the end (a command) fails here.
  const std::optional<Failure> verdict = app.printer.Close();
  // A stop abandons the hardcopy, and the program stops at its next key
  // wait.
  if (failure ? IsPrintingStopped(*failure) : verdict && IsPrintingStopped(*verdict)) return;
  // A print key that does nothing must not look like one that printed: the
  // printer that refused the first line is named with the cause it gave
  // last (a command's verdict comes after its refusal).
  if (app.flags.PrinterFailed) {
    const Failure& last = verdict && !IsPrintingStopped(*verdict) ? *verdict : *failure;
    return TellOnFrame(app, NoticeOf(app, kPrinterNotReady, last));
  }
  // The paper running out must not cost the user the unsaved book: the rest
  // of the hardcopy is dropped, the failure told, and editing goes on.
  if (failure) return TellOnFrame(app, PrinterErrorMessage(failure->error));
  if (verdict) TellOnFrame(app, NoticeOf(app, kPrintingFailed, *verdict));
}

}  // namespace

void PrintNormal(App& app, PrintSelection selection) {
  PrintPage(app, selection, PrintSize::Normal);
}

void PrintDoubleWide(App& app, PrintSelection selection) {
  PrintPage(app, selection, PrintSize::DoubleWide);
}

}  // namespace glimwork
