#include "book/emergency_copy.h"

#include "book/puzzle_file.h"
#include "shell/app.h"

namespace glimwork {

namespace {
constexpr int kMostNumberedNames = 999;

std::string CopyName(const std::string& fileStem, int number) {
  return number == 0 ? fileStem + ".SAV" : fileStem + "-" + std::to_string(number) + ".SAV";
}
}  // namespace

void RememberLoadedBook(App& app) {
  app.loadedBook = LoadedBook{app.book.SolutionLines, app.book.CipherLines};
}

bool BookChangedSinceLoading(const App& app) {
  return app.loadedBook && (app.loadedBook->solutions != app.book.SolutionLines ||
                            app.loadedBook->ciphers != app.book.CipherLines);
}

std::string WriteEmergencyCopy(App& app) {
  if (!BookChangedSinceLoading(app)) return "the book had not changed; nothing was written";
  PuzzleBook copy = app.book;
  const std::string content = PuzzleFileText(copy);
  for (int number = 0; number <= kMostNumberedNames; ++number) {
    const std::string name = CopyName(app.FileStem, number);
    const std::string failure = app.files.CreateNew(name, content);
    if (failure.empty()) return "the book was saved to " + name;
    if (failure != kFileExists) return "the book could not be saved: " + failure;
  }
  return "the book could not be saved: too many copies beside " + CopyName(app.FileStem, 0);
}

}  // namespace glimwork
