#include "book/puzzle_file.h"

#include <optional>

#include "book/settings_file.h"
#include "book/text_reader.h"
#include "editor/failed_save.h"
#include "shell/app.h"
#include "shell/fatal_failure.h"

namespace glimwork {

namespace {

constexpr const char* kLineEnd = "\r\n";

template <typename Visit>
void ForEachLine(Visit&& visit) {
  for (int page = 1; page <= kPages; ++page) {
    for (int line = 1; line <= kLinesPerPage; ++line) visit(page, line);
  }
}

void LoadPuzzleHalf(App& app) {
  app.console.SetColours(7, 0);
  const std::optional<std::string> content = app.files.Read(PuzzleFileName(app.FileStem));
  if (!content) {
    app.flags.PuzzleFileMissing = 1;
    return;
  }
  app.console.MoveCursor(12, app.layout.OriginCol + 15, false);
  app.console.WriteText(" Loading ", true);
  app.console.Present();
  ReadPuzzleFile(*content, app.book);
}

void LoadSettingsHalf(App& app) {
  const std::optional<std::string> content = app.files.Read(kSettingsFileName);
  if (!content) {
    app.flags.SettingsFileMissing = 1;
    return;
  }
  ReadSettingsFile(*content, app.colours);
}

// The book is safe by now: a settings file that cannot be written costs
// only the colours, which is told once the screen is given back.
int SaveSettingsFile(App& app) {
  const std::string failure = app.files.Replace(kSettingsFileName, SettingsFileText(app.colours));
  if (failure.empty()) return 0;
  app.endMessage = "the colours were not saved: " + failure;
  return 1;
}

}  // namespace

std::string PuzzleFileName(const std::string& fileStem) {
  return fileStem + ".DAT";
}

std::string FitLine(std::string line) {
  line.resize(kLineLength, ' ');
  return line;
}

std::string TemplateLineOf(const std::string& cipherLine) {
  std::string blankForm(kLineLength, ' ');
  for (std::size_t c = 0; c < blankForm.size() && c < cipherLine.size(); ++c) {
    const auto ch = static_cast<unsigned char>(cipherLine[c]);
    blankForm[c] = IsLetter(ch) ? '_' : cipherLine[c];
  }
  return blankForm;
}

std::string PuzzleFileText(PuzzleBook& book) {
  std::string text;
  text.reserve(450 * 36 + 6 * 5);
  ForEachLine([&](int p, int l) { text += book.SolutionLines[p][l] + kLineEnd; });
  ForEachLine([&](int p, int l) { text += book.CipherLines[p][l] + kLineEnd; });
  ForEachLine([&](int p, int l) {
    book.TemplateLines[p][l] = TemplateLineOf(book.CipherLines[p][l]);
    text += book.TemplateLines[p][l] + kLineEnd;
  });
  // Six numbers that other tools expect after the forms; they never change.
  for (const char* number : {" 0 ", " 7 ", " 0 ", " 7 ", " 7 ", " 1 "}) {
    text += std::string(number) + kLineEnd;
  }
  return text;
}

void ReadPuzzleFile(std::string_view content, PuzzleBook& book) {
  TextReader reader(content);
  auto readInto = [&](PuzzleBook::PageLines& lines) {
    ForEachLine([&](int p, int l) {
      std::optional<std::string> line = reader.ReadLine();
      if (!line) Fail("Input past end of file");
      lines[p][l] = FitLine(std::move(*line));
    });
  };
  readInto(book.SolutionLines);
  readInto(book.CipherLines);
}

void LoadFiles(App& app) {
  AsRoutine("LoadFiles", [&] {
    LoadPuzzleHalf(app);
    LoadSettingsHalf(app);
  });
}

void SaveAndQuit(App& app) {
  AsRoutine("SaveAndQuit", [&] {
    const ScreenLayout& layout = app.layout;
    app.console.SetColours(app.colours.BorderFg, app.colours.BorderBg);
    app.console.MoveCursor(layout.OriginRow, layout.OriginCol + 1, false);
    app.console.WriteText("**SAVING**");
    app.console.WriteText(std::string(27, ' '), true);
    app.console.Present();

    const std::string puzzleFile = PuzzleFileName(app.FileStem);
    const std::string failure = app.files.Replace(puzzleFile, PuzzleFileText(app.book));
    if (!failure.empty()) {
      KeepBookAfterFailedSave(app, puzzleFile, failure);
      return;
    }
    EndAfterEscape(app, SaveSettingsFile(app));
  });
}

}  // namespace glimwork
