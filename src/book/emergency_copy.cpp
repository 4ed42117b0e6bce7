/*
 * Saves a copy of a book under a name not yet taken, first beside the book and then in the home
 * directory. A record of the lines last loaded or copied lets an emergency copy be skipped when
 * nothing has changed since. That record must be set at loading, and each written copy replaces
 * it.
 */
#include "book/emergency_copy.h"

#include "base/path_parts.h"
#include "book/puzzle_file.h"

namespace glimwork {

namespace {
constexpr int kMostNumberedNames = 999;

std::string CopyName(const std::string& stem, int number) {
  return number == 0 ? stem + ".SAV" : stem + "-" + std::to_string(number) + ".SAV";
}

// Writes the first free name of `stem`.SAV, `stem`-1.SAV ... .
BookCopy CreateFirstFree(FileStore& files, const std::string& stem, const std::string& content) {
  // Up to 1000 names are tried, from STEM.SAV through STEM-1.SAV to STEM-999.SAV.
  for (int number = 0; number <= kMostNumberedNames; ++number) {
    const std::string name = CopyName(stem, number);
    const CreateResult created = files.CreateNew(name, content);
    if (created.outcome == CreateResult::Outcome::Written)
      return {BookCopy::Outcome::Written, name, {}};
    // Only a taken name leads on to the next number; a failure ends the search at once.
    if (created.outcome == CreateResult::Outcome::Failed) {
      return {BookCopy::Outcome::Failed, name, created.failure};
    }
  }
  return {BookCopy::Outcome::EveryNameTaken, CopyName(stem, 0), {}};
}
}  // namespace

KeptBook RememberLoadedBook(const PuzzleBook& book) {
  return KeptBook{book.SolutionLines, book.CipherLines, {}};
}

bool BookChangedSinceKept(const std::optional<KeptBook>& kept, const PuzzleBook& book) {
  // With no record there is nothing to compare, so the book counts as unchanged and no emergency
  // copy is made.
  return kept && (kept->solutions != book.SolutionLines || kept->ciphers != book.CipherLines);
}

BookCopy WriteBookCopy(FileStore& files, const std::string& fileStem, const PuzzleBook& book,
                       std::optional<KeptBook>& kept) {
  const std::string content = PuzzleFileText(book);
  BookCopy copy = CreateFirstFree(files, fileStem, content);
  if (!copy.written()) {
    const std::string home = files.HomeDirectory();
    if (home.empty()) return copy;
    const std::string stem = (home.back() == '/' ? home : home + "/") + LastPart(fileStem);
    // What went wrong at home too is not told: beside the book is where
    // the user looks.
    const BookCopy atHome = CreateFirstFree(files, stem, content);
    if (!atHome.written()) return copy;
    copy = atHome;
  }
  // Updated only after a copy is written, so after a failure the next emergency call tries again.
  kept = KeptBook{book.SolutionLines, book.CipherLines, copy.path};
  return copy;
}

BookCopy WriteEmergencyCopy(FileStore& files, const std::string& fileStem, const PuzzleBook& book,
                            std::optional<KeptBook>& kept) {
  if (!BookChangedSinceKept(kept, book)) {
    // The path is that of the earlier copy, or empty when the book was only loaded.
    return {BookCopy::Outcome::Unchanged, kept ? kept->copyPath : std::string(), {}};
  }
  return WriteBookCopy(files, fileStem, book, kept);
}

std::string ShownPath(FileStore& files, const std::string& path) {
  const std::string home = files.HomeDirectory();
  // The slash check keeps "/home/user2/A.SAV" whole when home is "/home/user"; "/home/user/A.SAV"
  // becomes "~/A.SAV".
  if (!home.empty() && path.size() > home.size() && path.compare(0, home.size(), home) == 0 &&
      path[home.size()] == '/') {
    return std::string(1, '~').append(path, home.size());
  }
  return path;
}

}  // namespace glimwork
