#include "book/emergency_copy.h"

#include "book/puzzle_file.h"

namespace glimwork {

namespace {
constexpr int kMostNumberedNames = 999;

std::string CopyName(const std::string& fileStem, int number) {
  return number == 0 ? fileStem + ".SAV" : fileStem + "-" + std::to_string(number) + ".SAV";
}
}  // namespace

LoadedBook RememberLoadedBook(const PuzzleBook& book) {
  return LoadedBook{book.SolutionLines, book.CipherLines};
}

bool BookChangedSinceLoading(const std::optional<LoadedBook>& loaded, const PuzzleBook& book) {
  return loaded && (loaded->solutions != book.SolutionLines || loaded->ciphers != book.CipherLines);
}

std::string WriteEmergencyCopy(FileStore& files, const std::string& fileStem,
                               const PuzzleBook& book, const std::optional<LoadedBook>& loaded) {
  if (!BookChangedSinceLoading(loaded, book))
    return "the book had not changed; nothing was written";
  const std::string content = PuzzleFileText(book);
  for (int number = 0; number <= kMostNumberedNames; ++number) {
    const std::string name = CopyName(fileStem, number);
    const CreateResult created = files.CreateNew(name, content);
    if (created.outcome == CreateResult::Outcome::Written) return "the book was saved to " + name;
    if (created.outcome == CreateResult::Outcome::Failed) {
      return "the book could not be saved: " + created.failure;
    }
  }
  return "the book could not be saved: too many copies beside " + CopyName(fileStem, 0);
}

}  // namespace glimwork
