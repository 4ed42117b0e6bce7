#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/puzzle_book.h"
#include "cipher/page_cipher_check.h"
#include "solver/page_solutions.h"
#include "solver/word_list.h"

namespace glimwork {

// What the check finds on one page that holds text.
struct PageCheck {
  int page = 0;
  // Whether the cipher is sound, and what is wrong with it when not.
  PageCipherCheck cipher;
  // Only for a sound cipher.
  std::optional<PageSolutions> solutions;
  // Other pages with the same solution text.
  std::vector<int> duplicates;

  // Soundly enciphered, and one reading only.
  bool IsSound() const {
    return cipher.state == CipherState::Enciphered && solutions &&
           solutions->verdict == SolutionVerdict::Unique;
  }
};

// How many pages came out each way.
struct CheckCounts {
  int unique = 0;
  int several = 0;
  int undetermined = 0;
  int limitReached = 0;
  int noCipher = 0;
  int broken = 0;
  int withDuplicate = 0;
};

struct BookCheck {
  std::vector<PageCheck> pages;
  bool AllSound() const;
  CheckCounts Counts() const;
};

// Checks the given pages of the book: the cipher of each, and for a sound
// one its readings; pages without text are left out.
BookCheck CheckBook(const PuzzleBook& book, const std::vector<int>& pages, const WordList& list,
                    const SolveOptions& options);

}  // namespace glimwork
