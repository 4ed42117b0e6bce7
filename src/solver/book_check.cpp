#include "solver/book_check.h"

#include <algorithm>

#include "solver/duplicate_pages.h"

namespace glimwork {

PageVerdict VerdictOf(const PageCheck& page) {
  if (page.cipher.state == CipherState::NoCipher) return PageVerdict::NoCipher;
  if (page.cipher.state == CipherState::Broken || !page.solutions) return PageVerdict::Broken;
  switch (page.solutions->verdict) {
    case SolutionVerdict::Unique:
      return PageVerdict::Unique;
    case SolutionVerdict::Clear:
      return PageVerdict::Clear;
    case SolutionVerdict::Ambiguous:
      return PageVerdict::Ambiguous;
    case SolutionVerdict::Undetermined:
      break;
  }
  return PageVerdict::Undetermined;
}

const char* VerdictName(PageVerdict verdict) {
  switch (verdict) {
    case PageVerdict::Unique:
      return "unique";
    case PageVerdict::Clear:
      return "clear";
    case PageVerdict::Ambiguous:
      return "ambiguous";
    case PageVerdict::Undetermined:
      return "undetermined";
    case PageVerdict::NoCipher:
      return "no cipher";
    case PageVerdict::Broken:
      return "broken";
  }
  return "";
}

bool BookCheck::AllSound() const {
  return std::all_of(pages.begin(), pages.end(), [](const PageCheck& p) { return p.IsSound(); });
}

CheckCounts BookCheck::Counts() const {
  CheckCounts counts;
  for (const PageCheck& page : pages) {
    if (!page.duplicates.empty()) ++counts.withDuplicate;
    if (page.solutions && page.solutions->limitReached) ++counts.limitReached;
    switch (VerdictOf(page)) {
      case PageVerdict::Unique:
        ++counts.unique;
        break;
      case PageVerdict::Clear:
        ++counts.clear;
        break;
      case PageVerdict::Ambiguous:
        ++counts.ambiguous;
        break;
      case PageVerdict::Undetermined:
        ++counts.undetermined;
        break;
      case PageVerdict::NoCipher:
        ++counts.noCipher;
        break;
      case PageVerdict::Broken:
        ++counts.broken;
        break;
    }
  }
  return counts;
}

PageCheck JudgePage(const PuzzleBook& book, int page, const WordList& list,
                    const LanguageModel& model, const SolveOptions& options) {
  PageCheck result;
  result.page = page;
  result.cipher = CheckPageCipher(book, page);
  if (result.cipher.state == CipherState::Enciphered) {
    result.solutions = SolvePage(book, page, list, model, options);
  }
  return result;
}

BookCheck CheckBook(const PuzzleBook& book, const std::vector<int>& pages, const WordList& list,
                    const LanguageModel& model, const SolveOptions& options) {
  BookCheck check;
  const auto duplicates = DuplicatePages(book);
  for (int page : pages) {
    if (CheckPageCipher(book, page).state == CipherState::Empty) continue;
    PageCheck result = JudgePage(book, page, list, model, options);
    result.duplicates = duplicates[page];
    check.pages.push_back(std::move(result));
  }
  return check;
}

}  // namespace glimwork
