#include "book/emergency_copy.h"

#include "base/path_parts.h"
#include "book/puzzle_file.h"
#include "book/quoted_text.h"

namespace glimwork {

namespace {
constexpr int kMostNumberedNames = 999;

std::string CopyName(const std::string& stem, int number) {
  return number == 0 ? stem + ".SAV" : stem + "-" + std::to_string(number) + ".SAV";
}

// Writes the first free name of `stem`.SAV, `stem`-1.SAV ... and returns
// it, else nothing with `failure` set.
std::optional<std::string> CreateFirstFree(FileStore& files, const std::string& stem,
                                           const std::string& content, std::string& failure) {
  for (int number = 0; number <= kMostNumberedNames; ++number) {
    const std::string name = CopyName(stem, number);
    const CreateResult created = files.CreateNew(name, content);
    if (created.outcome == CreateResult::Outcome::Written) return name;
    if (created.outcome == CreateResult::Outcome::Failed) {
      failure = created.failure;
      return std::nullopt;
    }
  }
  failure = "too many copies beside " + CopyName(stem, 0);
  return std::nullopt;
}
}  // namespace

KeptBook RememberLoadedBook(const PuzzleBook& book) {
  return KeptBook{book.SolutionLines, book.CipherLines, {}};
}

bool BookChangedSinceKept(const std::optional<KeptBook>& kept, const PuzzleBook& book) {
  return kept && (kept->solutions != book.SolutionLines || kept->ciphers != book.CipherLines);
}

std::optional<std::string> WriteBookCopy(FileStore& files, const std::string& fileStem,
                                         const PuzzleBook& book, std::optional<KeptBook>& kept,
                                         std::string& failure) {
  const std::string content = PuzzleFileText(book);
  std::optional<std::string> path = CreateFirstFree(files, fileStem, content, failure);
  if (!path) {
    const std::string home = files.HomeDirectory();
    if (home.empty()) return std::nullopt;
    const std::string stem = (home.back() == '/' ? home : home + "/") + LastPart(fileStem);
    std::string atHome;
    path = CreateFirstFree(files, stem, content, atHome);
    if (!path) return std::nullopt;
  }
  kept = KeptBook{book.SolutionLines, book.CipherLines, *path};
  return path;
}

std::string WriteEmergencyCopy(FileStore& files, const std::string& fileStem,
                               const PuzzleBook& book, std::optional<KeptBook>& kept) {
  if (!BookChangedSinceKept(kept, book)) {
    if (!kept || kept->copyPath.empty()) return "the book had not changed; nothing was written";
    return "the book is kept in " + Quoted(kept->copyPath);
  }
  std::string failure;
  if (const auto path = WriteBookCopy(files, fileStem, book, kept, failure)) {
    return "the book was saved to " + Quoted(*path);
  }
  return "the book could not be saved: " + failure;
}

std::string ShownPath(FileStore& files, const std::string& path) {
  const std::string home = files.HomeDirectory();
  if (!home.empty() && path.size() > home.size() && path.compare(0, home.size(), home) == 0 &&
      path[home.size()] == '/') {
    return std::string(1, '~').append(path, home.size());
  }
  return path;
}

}  // namespace glimwork
