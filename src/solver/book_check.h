#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

  // Soundly enciphered, and the text the only reading or clearly the most
  // likely.
  bool IsSound() const {
    return cipher.state == CipherState::Enciphered && solutions &&
           (solutions->verdict == SolutionVerdict::Unique ||
            solutions->verdict == SolutionVerdict::Clear);
  }
};

// The verdict on a page in one word: the readings' for a sound cipher.
enum class PageVerdict { Unique, Clear, Ambiguous, Undetermined, NoCipher, Broken };
PageVerdict VerdictOf(const PageCheck& page);
// "unique", "clear", "ambiguous", "undetermined", "no cipher", "broken".
const char* VerdictName(PageVerdict verdict);

// The check of one page that holds text: its cipher, and for a sound one its
// readings, their runner-up, the clues and the difficulty. Duplicates are a
// matter of the book and left empty.
PageCheck JudgePage(const PuzzleBook& book, int page, const WordList& list,
                    const LanguageModel& model, const SolveOptions& options);

// How many pages came out each way.
struct CheckCounts {
  int unique = 0;
  int clear = 0;
  int ambiguous = 0;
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
                    const LanguageModel& model, const SolveOptions& options);

// Likewise with more threads taking pages as they come, each with a model
// of its own that `readModel` gives it first (a model keeps what it has
// been asked, and the speech library's reader is not shared between
// threads); one that gets none takes no page. They are called in once the
// pages checked say that those left will take `worthHelping` candidates
// tried or more, or where a clock is given (seconds from any start), that
// they will take `worthSeconds` or more: reading a model takes as long as
// checking a few ordinary pages, and a page whose words have thousands of
// candidates may take long for few tried. The result is the same as with
// one thread.
using ModelReader = std::function<std::unique_ptr<LanguageModel>()>;
struct CheckHelpers {
  int threads = 0;
  ModelReader readModel;
  std::int64_t worthHelping = 50000;
  std::function<double()> clock;
  double worthSeconds = 0.2;
};
BookCheck CheckBook(const PuzzleBook& book, const std::vector<int>& pages, const WordList& list,
                    const LanguageModel& model, const SolveOptions& options,
                    const CheckHelpers& helpers);

}  // namespace glimwork
