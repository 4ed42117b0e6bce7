/*
 * Judges whether a page's own solution stands out among the readings of its cipher. SolvePage cuts
 * the page into words, looks up the candidates of each distinct cipher word, and turns the known
 * text into a letter map to compare readings with. A page with a word or solution outside the list
 * gets only a small count of readings; otherwise the rivals are scored, the verdict set and clues
 * perhaps sought. One result is filled in along the way, with the difficulty last.
 */
#include "solver/page_solutions.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "solver/cipher_puzzle.h"
#include "solver/ranked_readings.h"
#include "solver/reading_search.h"

namespace glimwork {

namespace {

// Candidates tried to count the readings of a page that they cannot settle.
constexpr std::int64_t kCountingBudget = 5000;

// A binary search for the first candidate not before `plain`: for COT among CAT, COT, DOG the
// range goes from [0, 3) to [0, 1) to [1, 1), and place 1 matches. It must run before a
// ReadingScorer is built on the puzzle, as that reorders the candidates by likelihood.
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
  // Letters found only in words left out of the puzzle stay 0, so that the map can equal that of a
  // reading of the puzzle.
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

// The place of each page word in the puzzle, in page order.
std::vector<std::size_t> PlacesInPuzzle(const std::vector<PageWord>& words,
                                        const CipherPuzzle& puzzle) {
  // Each word must be in the puzzle, or its place would be one past the end; RankPage runs only
  // when every word has candidates.
  std::vector<std::size_t> places;
  for (const PageWord& word : words) {
    const auto found = std::find_if(puzzle.words.begin(), puzzle.words.end(),
                                    [&](const auto& w) { return w.cipher == word.cipher; });
    places.push_back(static_cast<std::size_t>(found - puzzle.words.begin()));
  }
  return places;
}

// The geometric mean of the candidates of the page's words that have any.
double CandidatesPerWord(const std::vector<PageWord>& words, const CipherPuzzle& puzzle) {
  double logSum = 0;
  int counted = 0;
  for (const PageWord& word : words) {
    const auto found = std::find_if(puzzle.words.begin(), puzzle.words.end(),
                                    [&](const auto& w) { return w.cipher == word.cipher; });
    if (found == puzzle.words.end()) continue;
    // Logarithms are averaged: 2 and 8 candidates give exp((ln 2 + ln 8) / 2) = 4. A repeated word
    // counts each time, and ln 0 cannot come up, as words without candidates are kept out of the
    // puzzle.
    logSum += std::log(static_cast<double>(found->count()));
    ++counted;
  }
  return counted == 0 ? 1 : std::exp(logSum / counted);
}

// A page that the readings cannot settle: the readings of the rest counted,
// as many as are shown.
void CountReadings(const std::vector<PageWord>& words, const CipherPuzzle& puzzle,
                   const LetterMap& solution, std::int64_t budget, PageSolutions& result) {
  // One reading more than is shown, as the solution may be among those found.
  const SearchResult search = SearchReadings(
      puzzle, LetterMap{}, {.maxReadings = 1 + kShownAlternatives, .budget = budget});
  result.readings = static_cast<int>(search.readings.size());
  result.tried = search.tried;
  result.allReadingsFound = search.complete;
  result.measures = MeasuresOf(words, search.branchPoints);
  result.measures.candidatesPerWord = CandidatesPerWord(words, puzzle);
  for (const std::vector<std::uint32_t>& reading : search.readings) {
    const LetterMap map = MapOfReading(puzzle, reading);
    if (map == solution) continue;
    if (static_cast<int>(result.alternatives.size()) < kShownAlternatives) {
      result.alternatives.push_back(AlternativeOf(words, map));
    }
  }
}

// A page whose solution is a reading: its readings ranked by the model.
void RankPage(const std::vector<PageWord>& words, CipherPuzzle puzzle, const LetterMap& solution,
              const LanguageModel& model, const SolveOptions& options, PageSolutions& result) {
  // The scorer sorts this copy's candidates by likelihood, and readings are indices into that
  // order, so the ranking and the clue search must use the same puzzle.
  const ReadingScorer scorer(puzzle, PlacesInPuzzle(words, puzzle), model);
  const double textScore = scorer.ScoreOfMap(solution);
  // Scores are natural logarithms, so a margin of 10 becomes a distance of about 2.3; margins
  // below 1 count as 1.
  const double logMargin = std::log(std::max(1.0, options.margin));
  const RankedReadings ranked =
      RankReadings(puzzle, scorer, solution, textScore, logMargin, LetterMap{}, options.budget);
  result.tried = ranked.tried;
  result.limitReached = ranked.limitReached;
  result.rank = 1 + ranked.moreLikely;
  result.rankExact = ranked.rankExact;
  result.measures = MeasuresOf(words, ranked.branchPoints);
  result.measures.candidatesPerWord = CandidatesPerWord(words, puzzle);
  if (ranked.best) result.measures.runnerUpLog10 = (textScore - ranked.bestScore) / std::log(10.0);
  if (ranked.best) {
    result.runnerUp = RunnerUp{AlternativeOf(words, *ranked.best),
                               std::exp(textScore - ranked.bestScore), ranked.complete};
    result.alternatives.push_back(result.runnerUp->reading);
  }
  // With the text at -40 and a margin of 10, a best other reading at -41 is a rival and one at -43
  // is not.
  const bool rivalKnown = ranked.best && ranked.bestScore > textScore - logMargin;
  // The order matters: a known rival settles the page even when the budget ran out, while Clear
  // needs the first pass of the ranking to have finished, since its floor lies below the margin.
  if (ranked.complete && !ranked.best) {
    result.verdict = SolutionVerdict::Unique;
  } else if (rivalKnown) {
    result.verdict = SolutionVerdict::Ambiguous;
  } else if (ranked.rankExact) {
    result.verdict = SolutionVerdict::Clear;
  } else {
    result.verdict = SolutionVerdict::Undetermined;
  }
  result.readings = result.verdict == SolutionVerdict::Unique ? 1 : 2;
  result.allReadingsFound = result.verdict == SolutionVerdict::Unique;
  // An empty list, unlike an unset one, says that no clue is needed.
  if (result.verdict == SolutionVerdict::Unique || result.verdict == SolutionVerdict::Clear) {
    result.clues = std::vector<Hint>{};
    return;
  }
  if (!options.findClues || !rivalKnown) return;
  result.cluesSought = true;
  // The clue search gets the full budget again, so the sum of candidates tried can exceed it.
  ClueSearch clues =
      FindClues(puzzle, scorer, solution, textScore, logMargin, ranked.rivals, options.budget);
  result.clues = std::move(clues.clues);
  result.clueLimitReached = clues.limitReached;
  result.tried += clues.tried;
}

// The distinct cipher words of the page that some listed word fits; the
// page's words that none fits, or whose solution is not listed, are noted.
CipherPuzzle PuzzleOfPage(const std::vector<PageWord>& words, const WordList& list,
                          PageSolutions& result) {
  CipherPuzzle puzzle;
  std::map<std::string, bool> fits;  // cipher word -> whether any listed word fits it
  result.solutionIsAReading = true;
  for (const PageWord& word : words) {
    // A repeated cipher word is looked up and added once, but each of its places is still checked
    // and noted.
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
                        const LanguageModel& model, const SolveOptions& options) {
  PageSolutions result;
  const std::vector<PageWord> words = WordsOfPage(book, page);
  CipherPuzzle puzzle = PuzzleOfPage(words, list, result);
  const LetterMap solution = SolutionMap(words, puzzle);
  if (!result.withoutCandidates.empty() || !result.solutionIsAReading) {
    // The verdict is known already: the count is only a help, and cheap.
    CountReadings(words, puzzle, solution, std::min(options.budget, kCountingBudget), result);
    result.verdict = SolutionVerdict::Undetermined;
  } else {
    RankPage(words, std::move(puzzle), solution, model, options, result);
  }
  // Both paths replace the measures, so the difficulty is worked out after them.
  result.difficulty = DifficultyLevel(result.measures);
  return result;
}

}  // namespace glimwork
