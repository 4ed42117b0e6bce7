#include "solver/book_check.h"

#include <algorithm>

#include "solver/duplicate_pages.h"

namespace glimwork {

bool BookCheck::AllSound() const {
  return std::all_of(pages.begin(), pages.end(), [](const PageCheck& p) { return p.IsSound(); });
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
