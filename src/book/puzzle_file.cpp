#include "book/puzzle_file.h"

#include <optional>

#include "book/settings_file.h"
#include "book/text_reader.h"
#include "editor/frame_notice.h"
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

// Only a book file that is not there starts a new book; one that is there
// but cannot be read ends the program before anything can replace it.
bool LoadPuzzleHalf(App& app) {
  app.console.SetColours(7, 0);
  const std::string name = PuzzleFileName(app.FileStem);
  const FileRead file = app.files.Read(name);
  if (file.refused()) {
    app.endMessage = CannotRead(name, file);
    return false;
  }
  if (!file.read()) {
    app.flags.PuzzleFileMissing = 1;
    return true;
  }
  app.console.MoveCursor(12, app.layout.OriginCol + 15, false);
  app.console.WriteText(" Loading ", true);
  app.console.Present();
  ReadPuzzleFile(file.content, app.book);
  return true;
}

// A settings file that is there but cannot be read leaves the default
// colours, and is kept as it is at the end.
void LoadSettingsHalf(App& app) {
  const FileRead file = app.files.Read(kSettingsFileName);
  if (!file.read()) {
    app.flags.SettingsFileMissing = 1;
    if (file.refused()) app.settingsUnread = CannotRead(kSettingsFileName, file);
    return;
  }
  ReadSettingsFile(file.content, app.colours);
}

// A settings file that could not be read is not replaced: the user's file
// may hold colours worth keeping.
std::string SaveSettings(App& app) {
  if (!app.settingsUnread.empty()) {
    app.endMessage = "the colours were not saved: " + app.settingsUnread;
    return {};
  }
  return app.files.Replace(kSettingsFileName, SettingsFileText(app.colours));
}

}  // namespace

std::string PuzzleFileName(const std::string& fileStem) {
  return fileStem + ".DAT";
}

std::string FitLine(std::string line) {
  line.resize(kLineLength, ' ');
  // A line end left inside a line would end it early once saved, and the
  // line after it would be swallowed at every save and load.
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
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

bool LoadFiles(App& app) {
  bool loaded = false;
  AsRoutine("LoadFiles", [&] {
    loaded = LoadPuzzleHalf(app);
    if (loaded) LoadSettingsHalf(app);
  });
  return loaded;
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
    std::string failure = app.files.Replace(puzzleFile, PuzzleFileText(app.book));
    if (failure.empty()) failure = SaveSettings(app);
    if (!failure.empty()) {
      ShowFailureOnFrame(app, failure);
      return;
    }
    app.console.SetWidth(80);
    app.console.SetColours(7, 0);
    app.console.Clear();
    app.ended = true;
    app.exitStatus = 0;
  });
}

}  // namespace glimwork
