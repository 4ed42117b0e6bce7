#include "solver/book_check.h"

#include <algorithm>

#include "solver/duplicate_pages.h"

namespace glimwork {

bool BookCheck::AllSound() const {
  return std::all_of(pages.begin(), pages.end(), [](const PageCheck& p) { return p.IsSound(); });
}

CheckCounts BookCheck::Counts() const {
  CheckCounts counts;
  for (const PageCheck& page : pages) {
    if (!page.duplicates.empty()) ++counts.withDuplicate;
    if (page.cipher.state == CipherState::NoCipher) ++counts.noCipher;
    if (page.cipher.state == CipherState::Broken) ++counts.broken;
    if (!page.solutions) continue;
    switch (page.solutions->verdict) {
      case SolutionVerdict::Unique:
        ++counts.unique;
        break;
      case SolutionVerdict::Several:
        ++counts.several;
        break;
      case SolutionVerdict::Undetermined:
        ++counts.undetermined;
        break;
      case SolutionVerdict::LimitReached:
        ++counts.limitReached;
        break;
    }
  }
  return counts;
}

BookCheck CheckBook(const PuzzleBook& book, const std::vector<int>& pages, const WordList& list,
                    const SolveOptions& options) {
  BookCheck check;
  const auto duplicates = DuplicatePages(book);
  for (int page : pages) {
    PageCheck result;
    result.page = page;
    result.cipher = CheckPageCipher(book, page);
    if (result.cipher.state == CipherState::Empty) continue;
    if (result.cipher.state == CipherState::Enciphered) {
      result.solutions = SolvePage(book, page, list, options);
    }
    result.duplicates = duplicates[page];
    check.pages.push_back(std::move(result));
  }
  return check;
}

}  // namespace glimwork
