#include "book/emergency_copy.h"

#include "book/puzzle_file.h"
#include "shell/app.h"

namespace glimwork {

namespace {
constexpr int kMostNumberedNames = 999;

std::string CopyName(const std::string& stem, int number) {
  return number == 0 ? stem + ".SAV" : stem + "-" + std::to_string(number) + ".SAV";
}

// The book name without the directories it may hold, for a copy at home.
std::string LastPart(const std::string& fileStem) {
  const auto slash = fileStem.rfind('/');
  return slash == std::string::npos ? fileStem : fileStem.substr(slash + 1);
}

// The first free name of `stem`.SAV, `stem`-1.SAV ...; returns it once
// written, else nothing with `failure` set.
std::optional<std::string> CreateFirstFree(FileStore& files, const std::string& stem,
                                           const std::string& content, std::string& failure) {
  for (int number = 0; number <= kMostNumberedNames; ++number) {
    const std::string name = CopyName(stem, number);
    failure = files.CreateNew(name, content);
    if (failure.empty()) return name;
    if (failure != kFileExists) return std::nullopt;
  }
  failure = "too many copies beside " + CopyName(stem, 0);
  return std::nullopt;
}
}  // namespace

void RememberLoadedBook(App& app) {
  app.keptBook = KeptBook{app.book.SolutionLines, app.book.CipherLines, {}};
}

bool BookChangedSinceKept(const App& app) {
  return app.keptBook && (app.keptBook->solutions != app.book.SolutionLines ||
                          app.keptBook->ciphers != app.book.CipherLines);
}

std::optional<std::string> WriteBookCopy(App& app, std::string& failure) {
  PuzzleBook copy = app.book;
  const std::string content = PuzzleFileText(copy);
  std::optional<std::string> path = CreateFirstFree(app.files, app.FileStem, content, failure);
  if (!path) {
    const std::string home = app.files.HomeDirectory();
    std::string atHome;
    if (!home.empty()) {
      const std::string stem = (home.back() == '/' ? home : home + "/") + LastPart(app.FileStem);
      path = CreateFirstFree(app.files, stem, content, atHome);
    }
    // What went wrong beside the book is the first thing to mend.
    if (!path) return std::nullopt;
  }
  app.keptBook = KeptBook{app.book.SolutionLines, app.book.CipherLines, *path};
  return path;
}

std::string WriteEmergencyCopy(App& app) {
  if (!BookChangedSinceKept(app)) {
    if (!app.keptBook || app.keptBook->copyPath.empty()) {
      return "the book had not changed; nothing was written";
    }
    return "the book is kept in " + app.keptBook->copyPath;
  }
  std::string failure;
  if (const auto path = WriteBookCopy(app, failure)) return "the book was saved to " + *path;
  return "the book could not be saved: " + failure;
}

std::string ShownPath(const App& app, const std::string& path) {
  const std::string home = app.files.HomeDirectory();
  if (!home.empty() && path.size() > home.size() && path.compare(0, home.size(), home) == 0 &&
      path[home.size()] == '/') {
    return "~" + path.substr(home.size());
  }
  return path;
}

}  // namespace glimwork
