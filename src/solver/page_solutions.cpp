#include "solver/page_solutions.h"

#include <algorithm>
#include <map>

#include "solver/cipher_puzzle.h"
#include "solver/reading_search.h"

namespace glimwork {

namespace {

bool IsCandidate(const CipherPuzzle::Word& word, const std::string& plain) {
  const std::size_t length = word.cipher.size();
  if (plain.size() != length || length == 0) return false;
  // Candidates are in alphabetical order.
  std::size_t low = 0, high = word.count();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (word.candidate(middle) < plain) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < word.count() && word.candidate(low) == plain;
}

// The solution's letter map over the letters of the puzzle.
LetterMap SolutionMap(const std::vector<PageWord>& words, const CipherPuzzle& puzzle) {
  LetterMap inPuzzle{};
  for (const CipherPuzzle::Word& word : puzzle.words) {
    for (char c : word.cipher) {
      if (c != '\'') inPuzzle[c - 'A'] = 1;
    }
  }
  LetterMap map{};
  for (const PageWord& word : words) {
    for (std::size_t i = 0; i < word.cipher.size() && i < word.plain.size(); ++i) {
      const char c = word.cipher[i];
      if (c != '\'' && inPuzzle[c - 'A']) map[c - 'A'] = word.plain[i];
    }
  }
  return map;
}

Alternative AlternativeOf(const std::vector<PageWord>& words, const LetterMap& map) {
  Alternative alternative;
  for (const PageWord& word : words) {
    std::string reading = word.cipher;
    for (char& c : reading) {
      if (c != '\'') c = map[c - 'A'] ? map[c - 'A'] : '?';
    }
    alternative.differs.push_back(reading != word.plain);
    alternative.words.push_back(std::move(reading));
  }
  return alternative;
}

SolutionVerdict VerdictOf(const PageSolutions& page, const SearchResult& search) {
  if (!page.withoutCandidates.empty()) return SolutionVerdict::Undetermined;
  // Two readings settle it, however far the search got.
  if (page.readings > 1) return SolutionVerdict::Several;
  if (search.limitReached) return SolutionVerdict::LimitReached;
  if (page.readings == 0) return SolutionVerdict::Undetermined;
  return page.solutionIsAReading ? SolutionVerdict::Unique : SolutionVerdict::Undetermined;
}

// The distinct cipher words of the page that some listed word fits; the
// page's words that none fits, or whose solution is not listed, are noted.
CipherPuzzle PuzzleOfPage(const std::vector<PageWord>& words, const WordList& list,
                          PageSolutions& result) {
  CipherPuzzle puzzle;
  std::map<std::string, bool> fits;  // cipher word -> whether any listed word fits it
  result.solutionIsAReading = true;
  for (const PageWord& word : words) {
    auto [known, fresh] = fits.try_emplace(word.cipher, false);
    if (fresh) {
      CipherPuzzle::Word candidates{word.cipher, CandidatesFor(word.cipher, list)};
      known->second = candidates.count() > 0;
      if (known->second) puzzle.words.push_back(std::move(candidates));
    }
    if (!known->second) {
      result.withoutCandidates.push_back(word);
      result.unlisted.push_back(word);
      result.solutionIsAReading = false;
      continue;
    }
    const auto inPuzzle = std::find_if(puzzle.words.begin(), puzzle.words.end(),
                                       [&](const auto& w) { return w.cipher == word.cipher; });
    if (!IsCandidate(*inPuzzle, word.plain)) {
      result.unlisted.push_back(word);
      result.solutionIsAReading = false;
    }
  }
  return puzzle;
}

}  // namespace

PageSolutions SolvePage(const PuzzleBook& book, int page, const WordList& list,
                        const SolveOptions& options) {
  PageSolutions result;
  const std::vector<PageWord> words = WordsOfPage(book, page);
  const CipherPuzzle puzzle = PuzzleOfPage(words, list, result);

  const SearchResult search =
      SearchReadings(puzzle, LetterMap{}, {1 + kShownAlternatives, options.budget});
  result.readings = static_cast<int>(search.readings.size());
  result.tried = search.tried;
  result.allReadingsFound = search.complete;
  const LetterMap solution = SolutionMap(words, puzzle);
  std::vector<LetterMap> others;
  for (const std::vector<std::uint32_t>& reading : search.readings) {
    const LetterMap map = MapOfReading(puzzle, reading);
    if (map == solution) continue;
    others.push_back(map);
    if (static_cast<int>(result.alternatives.size()) < kShownAlternatives) {
      result.alternatives.push_back(AlternativeOf(words, map));
    }
  }
  result.verdict = VerdictOf(result, search);
  if (result.verdict == SolutionVerdict::Several && result.solutionIsAReading) {
    // The hints spend what the count left of the page's budget.
    HintSearch hints =
        FindMinimalHints(puzzle, solution, std::move(others), options.budget - search.tried);
    result.hints = std::move(hints.hints);
    result.hintLimitReached = hints.limitReached;
    result.tried += hints.tried;
  }
  result.measures = MeasuresOf(words, search.branchPoints);
  result.difficulty = DifficultyLevel(result.measures);
  return result;
}

}  // namespace glimwork
