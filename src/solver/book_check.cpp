/*
 * Judges pages one at a time and gathers the results for the whole book. A page's cipher is
 * checked first, and only a soundly enciphered page is solved; the verdict and the counts are
 * derived afterwards from those two results. The calling thread works through the pages itself and
 * calls in helpers once the work left looks long. All threads draw from one atomic counter and
 * write to separate slots, so the results keep the order of the pages given, whatever order they
 * were checked in.
 */
#include "solver/book_check.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

#include "solver/difficulty.h"
#include "solver/duplicate_pages.h"
#include "solver/page_words.h"

namespace glimwork {

PageVerdict VerdictOf(const PageCheck& page) {
  // The cipher's state decides before the readings do. A page without solutions counts as broken
  // whatever its state, so an empty page would too; CheckBook drops those beforehand.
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
  // True for a check that holds no pages.
  return std::all_of(pages.begin(), pages.end(), [](const PageCheck& p) { return p.IsSound(); });
}

CheckCounts BookCheck::Counts() const {
  CheckCounts counts;
  for (const PageCheck& page : pages) {
    // These two counts stand beside the verdict, so one page can add to three counters. The six
    // verdict counts together come to the number of pages.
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
  // The default helpers hold no model reader, so no thread is started and every page is checked on
  // the caller's thread.
  return CheckBook(book, pages, list, model, options, CheckHelpers{});
}

BookCheck CheckBook(const PuzzleBook& book, const std::vector<int>& pages, const WordList& list,
                    const LanguageModel& model, const SolveOptions& options,
                    const CheckHelpers& helpers) {
  std::vector<int> withText;
  for (int page : pages) {
    if (CheckPageCipher(book, page).state != CipherState::Empty) withText.push_back(page);
  }
  // Sized before any thread starts and not resized later, so each thread can fill its own element
  // without a lock.
  std::vector<std::optional<PageCheck>> checked(withText.size());
  // Pages whose words hold many letters first: their words have the most
  // candidates, and those that take long are then not left to the end.
  std::vector<std::size_t> order(withText.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::vector<int> letters(withText.size());
  std::transform(withText.begin(), withText.end(), letters.begin(),
                 [&](int page) { return MeasuresOf(WordsOfPage(book, page), 0).distinctLetters; });
  // Sorts positions in withText, not page numbers; ties keep the given order. Letter counts 5, 9,
  // 9 give the order 1, 2, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return letters[a] > letters[b]; });
  std::atomic<std::size_t> next{0};
  // Checks the first page no thread has taken, with the model given; which
  // one, or none where all are taken.
  const auto takePage = [&](const LanguageModel& mine) -> std::optional<std::size_t> {
    // The atomic increment hands each number to one thread only. A thread that finds nothing left
    // has still raised the counter, so it can run past the number of pages.
    const std::size_t n = next++;
    if (n >= order.size()) return std::nullopt;
    const std::size_t i = order[n];
    checked[i] = JudgePage(book, withText[i], list, mine, options);
    return i;
  };
  {
    // The threads are joined when this block ends, before the results are read. They use the
    // locals above by reference, so those have to outlive them.
    std::vector<std::jthread> threads;
    std::int64_t tried = 0;
    std::int64_t done = 0;
    const double start = helpers.clock ? helpers.clock() : 0;
    // Whether the pages left will take long, as those done went.
    const auto longWork = [&](std::int64_t left) {
      if (helpers.clock) {
        // The mean per page done times the pages left, multiplied out to avoid a division. Without
        // a clock, 12000 tried on 3 pages with 20 left gives 240000 against 50000 * 3 = 150000, so
        // help is called.
        return (helpers.clock() - start) * static_cast<double>(left) >=
               helpers.worthSeconds * static_cast<double>(done);
      }
      return tried * left >= helpers.worthHelping * done;
    };
    while (const std::optional<std::size_t> i = takePage(model)) {
      ++done;
      if (checked[*i]->solutions) tried += checked[*i]->solutions->tried;
      // Capped because the counter can exceed the number of pages, which would make the count left
      // wrap around.
      const std::size_t taken = std::min(next.load(), withText.size());
      const auto left = static_cast<std::int64_t>(withText.size() - taken);
      if (threads.empty() && helpers.readModel && left >= 2 && longWork(left)) {
        // One page of those left is reckoned to the calling thread, which goes on taking pages:
        // with 3 left and 8 threads allowed, 2 are started.
        for (int t = 0; t < std::min<std::int64_t>(helpers.threads, left - 1); ++t) {
          threads.emplace_back([&] {
            // The model is read inside the new thread, so several calls of readModel can run at
            // once, and the caller goes on checking meanwhile.
            if (const std::unique_ptr<LanguageModel> mine = helpers.readModel()) {
              while (takePage(*mine)) {
              }
            }
          });
        }
      }
    }
  }
  BookCheck check;
  // Looked up in the whole book, so a page's duplicates can include pages that were not among
  // those checked. By now every slot holds a result.
  const auto duplicates = DuplicatePages(book);
  for (std::optional<PageCheck>& result : checked) {
    result->duplicates = duplicates[result->page];
    check.pages.push_back(std::move(*result));
  }
  return check;
}

}  // namespace glimwork
