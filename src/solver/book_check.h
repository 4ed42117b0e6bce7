#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/puzzle_book.h"
#include "solver/page_solutions.h"
#include "solver/word_list.h"

namespace glimwork {

// What `glimbook check` finds on one page that holds text.
struct PageCheck {
  enum class Cipher { None, Sound, Broken };
  int page = 0;
  Cipher cipher = Cipher::None;
  // What is wrong with a broken cipher, one short text each.
  std::vector<std::string> cipherProblems;
  // Only for a sound cipher.
  std::optional<PageSolutions> solutions;
  // Other pages with the same solution text.
  std::vector<int> duplicates;

  // Soundly enciphered, and one reading only.
  bool IsSound() const {
    return cipher == Cipher::Sound && solutions && solutions->verdict == SolutionVerdict::Unique;
  }
};

struct BookCheck {
  std::vector<PageCheck> pages;
  bool AllSound() const;
};

// Checks the given pages (all when empty) of the book; pages without text
// are left out.
BookCheck CheckBook(const PuzzleBook& book, const std::vector<int>& pages, const WordList& list,
                    const SolveOptions& options);

}  // namespace glimwork
