#include "solver/ranked_readings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "solver/near_readings.h"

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
    std::vector<double> sortedAlone;
    sortedAlone.reserve(count);
    for (std::uint32_t k : byLikelihood) {
      candidates += word.candidate(k);
      sortedIds.push_back(ids[k]);
      sortedAlone.push_back(alone[k]);
    }
    // The candidates in the order of their spelling, for lookups: the
    // order they came in where it is that (the word list's), else sorted.
    std::vector<std::uint32_t> spelled(count);
    for (std::uint32_t k = 0; k < count; ++k) spelled[byLikelihood[k]] = k;
    bool inOrder = true;
    for (std::uint32_t k = 1; k < count && inOrder; ++k) {
      inOrder = word.candidate(k - 1) < word.candidate(k);
    }
    word.candidates = std::move(candidates);
    if (!inOrder) {
      std::sort(spelled.begin(), spelled.end(), [&](std::uint32_t a, std::uint32_t b) {
        return word.candidate(a) < word.candidate(b);
      });
    }
    spelled_.push_back(std::move(spelled));
    words_.push_back(std::move(sortedIds));
    alone_.push_back(std::move(sortedAlone));
  }
  if (UsesEveryLetter(puzzle)) BoundAlongPage();
}

void ReadingScorer::BoundAlongPage() const {
  if (chain_ || !model_.HasPairBounds()) return;
  prices_.emplace(puzzle_, order_);
  chain_ = std::make_unique<ChainBound>(
      puzzle_, words_, alone_, order_, model_,
      [this](ModelWord word, ModelWord previous, ModelWord beforePrevious) {
        return LogProb(word, previous, beforePrevious);
      });
}

double ReadingScorer::LogProb(ModelWord word, ModelWord previous, ModelWord beforePrevious) const {
  // Model words and the markers below them fit in 21 bits each.
  const auto part = [](ModelWord w) { return static_cast<std::uint64_t>(w + 4) & 0x1fffff; };
  const std::uint64_t key = part(word) << 42 | part(previous) << 21 | part(beforePrevious);
  const auto [answer, fresh] = logProbs_.Find(key);
  if (fresh) *answer = model_.LogProb(word, previous, beforePrevious);
  return *answer;
}

template <typename Reading>
double ReadingScorer::ScoreOf(const Reading& reading) const {
  const long places = static_cast<long>(order_.size());
  const auto at = [&](long place) {
    if (place < 0) return model_.sentenceStart();
    if (place >= places) return model_.sentenceEnd();
    const std::size_t w = order_[place];
    return words_[w][reading[w]];
  };
  double sum = 0;
  for (long i = 0; i <= places; ++i) {
    // Before the sentence start there is no history.
    sum += LogProb(at(i), at(i - 1), i >= 1 ? at(i - 2) : kUnknownWord);
  }
  return sum;
}

double ReadingScorer::Bound(const OpenCandidates& open, double keepAbove) const {
  if (!chain_ && ++plainBounds_ > kPlainBounds) BoundAlongPage();
  if (chain_) {
    const auto priced = [&] { return chain_->Of(open, &prices_->PriceOpen(open)); };
    double bound = priced();
    for (int step = 0; step < kPriceSteps && keepAbove > kNoScore && bound > keepAbove; ++step) {
      chain_->BestPath(open, path_);
      if (!prices_->Step(path_, bound, keepAbove)) break;
      bound = std::min(bound, priced());
    }
    return bound;
  }
  // Word triples tried for one place at most.
  constexpr std::size_t kMostTriples = 8;
  const ModelWord start = model_.sentenceStart(), end = model_.sentenceEnd(), none = kUnknownWord;
  const long places = static_cast<long>(order_.size());
  // The candidates of a place as model words: a word's own, or a marker.
  struct Place {
    const std::vector<ModelWord>* words = nullptr;
    std::span<const std::uint32_t> open;
    const ModelWord* marker = nullptr;
    std::size_t size() const { return marker ? 1 : open.size(); }
    ModelWord operator[](std::size_t k) const { return marker ? *marker : (*words)[open[k]]; }
  };
  const auto at = [&](long place) {
    if (place < 0) return Place{nullptr, {}, &start};
    if (place >= places) return Place{nullptr, {}, &end};
    const std::size_t w = order_[place];
    return Place{&words_[w], open.of(w), nullptr};
  };
  const Place noHistory{nullptr, {}, &none};
  double sum = 0;
  for (long i = 0; i <= places; ++i) {
    const Place word = at(i), previous = at(i - 1);
    const Place before = i >= 1 ? at(i - 2) : noHistory;
    if (word.size() * previous.size() * before.size() > kMostTriples) continue;
    double best = kNoScore;
    for (std::size_t a = 0; a < word.size(); ++a) {
      for (std::size_t b = 0; b < previous.size(); ++b) {
        for (std::size_t c = 0; c < before.size(); ++c) {
          best = std::max(best, LogProb(word[a], previous[b], before[c]));
        }
      }
    }
    sum += best;
  }
  return sum;
}

bool ReadingScorer::ThroughEach(const OpenCandidates& open,
                                std::vector<std::vector<double>>& through) const {
  if (!chain_) return false;
  chain_->ThroughEach(open, through);
  return true;
}

double ReadingScorer::Score(const std::vector<std::uint32_t>& reading) const {
  return ScoreOf(reading);
}

double ReadingScorer::ScoreOfMap(const LetterMap& map) const {
  std::vector<std::uint32_t> reading;
  reading.reserve(puzzle_.words.size());
  std::string plain;
  for (std::size_t w = 0; w < puzzle_.words.size(); ++w) {
    const CipherPuzzle::Word& word = puzzle_.words[w];
    plain = word.cipher;
    for (char& c : plain) {
      if (c != '\'') c = map[c - 'A'];
    }
    const std::vector<std::uint32_t>& spelled = spelled_[w];
    const auto found = std::lower_bound(
        spelled.begin(), spelled.end(), plain,
        [&](std::uint32_t k, const std::string& p) { return word.candidate(k) < p; });
    if (found == spelled.end() || word.candidate(*found) != plain) return kNoScore;
    reading.push_back(*found);
  }
  return ScoreOf(reading);
}

RankedReadings RankReadings(const CipherPuzzle& puzzle, const ReadingScorer& scorer,
                            const LetterMap& text, double textScore, double logMargin,
                            const LetterMap& givens, std::int64_t budget) {
  RankedReadings ranked;
  // A page that holds every letter has few readings, quickly enumerated
  // by placing letters. Where its open places cannot be bounded, one pass
  // without a floor beats passes that each go over the same ground.
  const bool everyLetter = UsesEveryLetter(puzzle);
  std::vector<double> floors;
  if (!everyLetter || scorer.BoundsAlongPage()) {
    floors.push_back(textScore - logMargin - std::log(kFirstFloor));
    for (double factor : kLaterFloors) floors.push_back(textScore - std::log(factor));
  }
  floors.push_back(kNoScore);
  // Where the search is bounded along the page, a reading near the text
  // found beforehand lets it pass over what cannot beat that reading; a
  // floor above it would only make the search go over the same ground.
  if (everyLetter && scorer.BoundsAlongPage()) {
    const std::optional<NearReading> near = BestNearReading(puzzle, scorer, text, givens);
    if (near && near->score < textScore) {
      // The search meets it again, as a reading as likely as the best is
      // not cut, and takes it among the rivals then.
      ranked.best = near->map;
      ranked.bestScore = near->score;
      std::erase_if(floors, [&](double floor) { return floor >= near->score; });
    }
  }
  for (std::size_t pass = 0; pass < floors.size(); ++pass) {
    const double floor = floors[pass];
    const bool first = pass == 0;
    SearchLimits limits;
    limits.maxReadings = std::numeric_limits<int>::max();
    limits.budget = budget - ranked.tried;
    limits.guessInOrder = !everyLetter;
    limits.keepScore = [&](double score) {
      const double bound = score + kSlack;
      if (bound <= floor) return false;
      return bound > ranked.bestScore ||
             (first && bound >= textScore && ranked.moreLikely < kMostAboveCounted);
    };
    limits.keepBranch = [&](const OpenCandidates& open) {
      // The least a bound that keeps the branch lies above.
      const double keepAbove =
          std::max(floor, first ? std::min(ranked.bestScore, textScore) : ranked.bestScore);
      return limits.keepScore(scorer.Bound(open, keepAbove - kSlack));
    };
    limits.throughEach = [&](const OpenCandidates& open,
                             std::vector<std::vector<double>>& through) {
      return scorer.ThroughEach(open, through);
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
    if (first) ranked.rankExact = ranked.moreLikely < kMostAboveCounted;
    // Every reading above the floor was seen: the best other is known.
    if (ranked.best && ranked.bestScore > floor) {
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
  limits.keepScore = [&](double score) { return score + kSlack > floor; };
  limits.keepBranch = [&](const OpenCandidates& open) {
    return limits.keepScore(scorer.Bound(open, floor - kSlack));
  };
  limits.throughEach = [&](const OpenCandidates& open, std::vector<std::vector<double>>& through) {
    return scorer.ThroughEach(open, through);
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
