#include "solver/ranked_readings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace glimwork {

namespace {

// How far below the text the passes look, as factors of likelihood; the
// first is multiplied by the margin.
constexpr double kFirstFloor = 1e4;
constexpr double kLaterFloors[] = {1e12, 1e40};

// A small allowance for rounding, so that a reading as likely as the text
// is never cut.
constexpr double kSlack = 1e-9;

}  // namespace

ReadingScorer::ReadingScorer(CipherPuzzle& puzzle, std::vector<std::size_t> order,
                             const LanguageModel& model)
    : puzzle_(puzzle), order_(std::move(order)), model_(model) {
  for (CipherPuzzle::Word& word : puzzle.words) {
    const std::size_t count = word.count();
    std::vector<ModelWord> ids(count);
    std::vector<double> alone(count);
    for (std::size_t k = 0; k < count; ++k) {
      ids[k] = model.Word(word.candidate(k));
      alone[k] = model.LogProb(ids[k], kUnknownWord, kUnknownWord);
    }
    std::vector<std::uint32_t> byLikelihood(count);
    std::iota(byLikelihood.begin(), byLikelihood.end(), 0u);
    std::stable_sort(byLikelihood.begin(), byLikelihood.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return alone[a] > alone[b]; });
    std::string candidates;
    candidates.reserve(word.candidates.size());
    std::vector<ModelWord> sortedIds;
    sortedIds.reserve(count);
    for (std::uint32_t k : byLikelihood) {
      candidates += word.candidate(k);
      sortedIds.push_back(ids[k]);
    }
    word.candidates = std::move(candidates);
    words_.push_back(std::move(sortedIds));
  }
}

ModelWord ReadingScorer::At(const std::vector<std::int64_t>& settled, long place) const {
  if (place < 0) return model_.SentenceStart();
  if (place >= static_cast<long>(order_.size())) return model_.SentenceEnd();
  const std::size_t w = order_[place];
  return settled[w] == kUnsettled ? kUnknownWord - 1 : words_[w][settled[w]];
}

double ReadingScorer::Bound(const std::vector<std::int64_t>& settled) const {
  constexpr ModelWord kOpen = kUnknownWord - 1;
  double sum = 0;
  const long places = static_cast<long>(order_.size());
  for (long i = 0; i <= places; ++i) {
    const ModelWord word = At(settled, i);
    const ModelWord previous = At(settled, i - 1);
    // Before the sentence start there is no history.
    const ModelWord before = i >= 1 ? At(settled, i - 2) : kUnknownWord;
    if (word == kOpen || previous == kOpen || before == kOpen) continue;
    sum += model_.LogProb(word, previous, before);
  }
  return sum;
}

double ReadingScorer::Score(const std::vector<std::uint32_t>& reading) const {
  return Bound(std::vector<std::int64_t>(reading.begin(), reading.end()));
}

double ReadingScorer::ScoreOfMap(const LetterMap& map) const {
  std::vector<std::int64_t> settled;
  for (const CipherPuzzle::Word& word : puzzle_.words) {
    std::string plain = word.cipher;
    for (char& c : plain) {
      if (c != '\'') c = map[c - 'A'];
    }
    std::int64_t found = kUnsettled;
    for (std::size_t k = 0; k < word.count() && found == kUnsettled; ++k) {
      if (word.candidate(k) == plain) found = static_cast<std::int64_t>(k);
    }
    if (found == kUnsettled) return kNoScore;
    settled.push_back(found);
  }
  return Bound(settled);
}

RankedReadings RankReadings(const CipherPuzzle& puzzle, const ReadingScorer& scorer,
                            const LetterMap& text, double textScore, double logMargin,
                            const LetterMap& givens, std::int64_t budget) {
  RankedReadings ranked;
  // A page that holds every letter has few readings, quickly enumerated
  // by placing letters: one pass without a floor, guessing where the
  // letters are fewest, beats passes that each go over the same ground.
  const bool everyLetter = UsesEveryLetter(puzzle);
  std::vector<double> floors;
  if (!everyLetter) {
    floors.push_back(textScore - logMargin - std::log(kFirstFloor));
    for (double factor : kLaterFloors) floors.push_back(textScore - std::log(factor));
  }
  floors.push_back(kNoScore);
  for (std::size_t pass = 0; pass < floors.size(); ++pass) {
    const double floor = floors[pass];
    const bool first = pass == 0;
    SearchLimits limits;
    limits.maxReadings = std::numeric_limits<int>::max();
    limits.budget = budget - ranked.tried;
    limits.guessInOrder = !everyLetter;
    limits.keepBranch = [&](const std::vector<std::int64_t>& settled) {
      const double bound = scorer.Bound(settled) + kSlack;
      if (bound <= floor) return false;
      return bound > ranked.bestScore || (first && bound >= textScore);
    };
    limits.takeReading = [&](const std::vector<std::uint32_t>& reading) {
      const LetterMap map = MapOfReading(puzzle, reading);
      if (map == text) return true;
      const double score = scorer.Score(reading);
      if (!first) {
        if (score > ranked.bestScore) {
          ranked.bestScore = score;
          ranked.best = map;
        }
        return true;
      }
      if (score > textScore) ++ranked.moreLikely;
      if (score > textScore - logMargin) ranked.rivals.push_back(map);
      if (score > ranked.bestScore) {
        ranked.bestScore = score;
        ranked.best = map;
      }
      return true;
    };
    const SearchResult search = SearchReadings(puzzle, givens, limits);
    ranked.tried += search.tried;
    ranked.branchPoints += search.branchPoints;
    if (search.limitReached) {
      ranked.limitReached = true;
      return ranked;
    }
    if (first) ranked.rankExact = true;
    // Every reading above the floor was seen: the best other is known.
    if (ranked.best) {
      ranked.complete = true;
      return ranked;
    }
  }
  ranked.complete = true;
  return ranked;
}

RivalSearch FindRival(const CipherPuzzle& puzzle, const ReadingScorer& scorer,
                      const LetterMap& text, double floor, const LetterMap& givens,
                      std::int64_t budget, std::vector<LetterMap>& rivals) {
  RivalSearch result;
  SearchLimits limits;
  limits.maxReadings = std::numeric_limits<int>::max();
  limits.budget = budget;
  limits.guessInOrder = !UsesEveryLetter(puzzle);
  limits.keepBranch = [&](const std::vector<std::int64_t>& settled) {
    return scorer.Bound(settled) + kSlack > floor;
  };
  limits.takeReading = [&](const std::vector<std::uint32_t>& reading) {
    const LetterMap map = MapOfReading(puzzle, reading);
    if (map == text || scorer.Score(reading) <= floor) return true;
    rivals.push_back(map);
    result.rivalFound = true;
    return false;
  };
  const SearchResult search = SearchReadings(puzzle, givens, limits);
  result.tried = search.tried;
  result.limitReached = search.limitReached;
  return result;
}

}  // namespace glimwork
