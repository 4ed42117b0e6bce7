/*
 * Bounds the log probability of the best sentence that the open candidates of a puzzle's words can
 * form, by dynamic programming over the places from sentence start to sentence end. The
 * constructor prepares a column of candidates per word and the word pairs the model lists between
 * neighbouring columns. Of runs forward and leaves the best score up to each candidate in shared
 * slots. ThroughEach adds a backward pass to those slots, and BestPath traces them back, so both
 * need a preceding call of Of with the same open candidates.
 */
#include "solver/chain_bound.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "solver/word_meeting.h"

namespace glimwork {

namespace {

// The score of a path that does not exist: it loses against any finite score and stays infinite
// when a finite log probability is added.
constexpr double kNothing = -std::numeric_limits<double>::infinity();

// Word triples answered by the model itself at one place, at most.
constexpr std::size_t kMostTriples = 8;

// Whether a place whose word, the one before and the one before that have
// these candidates open counts the model's own answers.
bool CountsTriples(std::span<const std::uint32_t> here, std::span<const std::uint32_t> before,
                   std::span<const std::uint32_t> twoBefore) {
  // 2 * 2 * 2 = 8 still counts, 3 * 3 * 1 = 9 does not. The three passes must choose alike at a
  // place, or the backward scores and the traced path would not match the slots.
  return here.size() * before.size() * twoBefore.size() <= kMostTriples;
}

// More than a pair's gain loses, kept as a float.
constexpr double kRounding = 1e-4;

}  // namespace

// The lists in words and alone run parallel: one per word of the puzzle, and within it one entry
// per candidate. The order names the word at each place, so a word that is repeated in the text
// has one column but several places.
ChainBound::ChainBound(const CipherPuzzle& puzzle, const std::vector<std::vector<ModelWord>>& words,
                       const std::vector<std::vector<double>>& alone,
                       const std::vector<std::size_t>& order, const LanguageModel& model,
                       LogProbOf logProb)
    : model_(model), logProb_(std::move(logProb)), order_(order) {
  for (std::size_t w = 0; w < words.size(); ++w) {
    Column column = ColumnOf(words[w], alone[w]);
    // Only the words' columns get this pointer; the two marker columns go without, which PairsOf
    // tests for.
    column.word = &puzzle.words[w];
    columns_.push_back(std::move(column));
  }
  const auto markerColumn = [&](ModelWord marker) {
    return ColumnOf({marker}, {model.LogProb(marker, kUnknownWord, kUnknownWord)});
  };
  // The markers follow all the words, so a word's number is also its column's number, and the
  // number of words is the number of columns less two.
  startColumn_ = columns_.size();
  columns_.push_back(markerColumn(model.sentenceStart()));
  endColumn_ = columns_.size();
  columns_.push_back(markerColumn(model.sentenceEnd()));
  // Places 0 (the sentence start) to places + 1 (its end).
  const std::size_t places = order_.size() + 2;
  pairs_.assign(places, nullptr);
  slots_.resize(places);
  for (std::size_t q = 0; q < places; ++q) {
    const std::size_t size = ColumnAt(static_cast<long>(q)).words.size();
    // Round 0 marks a slot as not reached, as Of does not use that number for a pass.
    slots_[q].assign(size, Slot{kNothing, 0});
    rest_.emplace_back(size, kNothing);
    // Nothing comes before the sentence start, so its entry in pairs_ stays null and the passes
    // begin at place 1.
    if (q == 0) continue;
    // Places with the same two neighbouring words share one table. With the order 0, 1, 0, 1,
    // places 2 and 4 both have the key (0, 1), so its pairs are worked out once.
    const auto key =
        std::make_pair(ColumnNumber(static_cast<long>(q) - 1), ColumnNumber(static_cast<long>(q)));
    auto found = pairsByColumns_.find(key);
    if (found == pairsByColumns_.end()) {
      found =
          pairsByColumns_.emplace(key, PairsOf(columns_[key.first], columns_[key.second])).first;
    }
    pairs_[q] = &found->second;
  }
}

ChainBound::Column ChainBound::ColumnOf(std::vector<ModelWord> words,
                                        std::vector<double> alone) const {
  Column column;
  for (ModelWord word : words) {
    // Asked of the model once here, so that the passes only add up stored numbers where they do
    // not count triples.
    column.unlisted.push_back(model_.UnlistedPart(word));
    column.unlistedHistory.push_back(model_.UnlistedHistoryPart(word));
  }
  column.words = std::move(words);
  column.alone = std::move(alone);
  return column;
}

// Builds the listed pairs twice, grouped by the later and by the earlier candidate, so that a pass
// can walk whichever side has fewer open. Group k runs from start k up to start k + 1, and an
// empty group has equal starts.
ChainBound::Pairs ChainBound::PairsOf(const Column& before, const Column& after) const {
  // Distinct candidates are distinct words of the model, or unknown to it.
  std::vector<std::uint32_t> histories;
  std::vector<std::uint8_t> isHistory(model_.Words(), 0);
  std::vector<std::uint32_t> candidateOf(model_.Words(), 0);
  for (std::uint32_t b = 0; b < before.words.size(); ++b) {
    const ModelWord word = before.words[b];
    // Words outside the model's range cannot index the two tables and get no listed pairs; the
    // passes score them without.
    if (word == kUnknownWord || static_cast<std::size_t>(word) >= candidateOf.size()) continue;
    histories.push_back(static_cast<std::uint32_t>(word));
    isHistory[static_cast<std::size_t>(word)] = 1;
    candidateOf[static_cast<std::size_t>(word)] = b;
  }
  std::sort(histories.begin(), histories.end());
  Pairs pairs;
  std::optional<WordMeeting> meeting;
  // Beside a marker there is no second cipher word to compare, so every listed pair is kept. A
  // pair that cannot meet is merely left off the list, and still counts through the unlisted
  // parts.
  if (before.word && after.word) meeting.emplace(*before.word, *after.word);
  std::vector<std::pair<std::uint32_t, double>> listed;
  pairs.byAfterStart.push_back(0);
  for (std::uint32_t a = 0; a < after.words.size(); ++a) {
    const ModelWord word = after.words[a];
    listed.clear();
    if (word != kUnknownWord) {
      model_.ListedAfter(
          word, histories, isHistory,
          [&](std::uint32_t previous) {
            return !meeting || meeting->CanMeet(candidateOf[previous], a);
          },
          listed);
    }
    const auto from = static_cast<std::ptrdiff_t>(pairs.byAfter.size());
    for (const auto& [previous, most] : listed) {
      // The gain stays 0 in this grouping: within one later word the base is the same, so sorting
      // by the most is enough.
      pairs.byAfter.push_back({candidateOf[previous], 0, most});
    }
    // Sorted from the group's own start only, which leaves the groups before it in place. The
    // descending order is what lets a pass stop at the first pair that is too low.
    std::sort(pairs.byAfter.begin() + from, pairs.byAfter.end(),
              [](const Listed& x, const Listed& y) { return x.most > y.most; });
    pairs.byAfterStart.push_back(static_cast<std::uint32_t>(pairs.byAfter.size()));
  }
  // The same pairs by the candidate before.
  pairs.byBeforeStart.assign(before.words.size() + 1, 0);
  // A counting sort. Earlier candidates 0, 2, 2 among three give the counts 0, 1, 0, 2, and the
  // sums below turn them into the starts 0, 1, 1, 3.
  for (const Listed& pair : pairs.byAfter) ++pairs.byBeforeStart[pair.other + 1];
  for (std::size_t b = 0; b < before.words.size(); ++b) {
    pairs.byBeforeStart[b + 1] += pairs.byBeforeStart[b];
  }
  pairs.byBefore.resize(pairs.byAfter.size());
  // The next free position in each group, kept apart so that the starts survive the filling.
  std::vector<std::uint32_t> next(pairs.byBeforeStart.begin(), pairs.byBeforeStart.end() - 1);
  for (std::uint32_t a = 0; a < after.words.size(); ++a) {
    for (std::uint32_t i = pairs.byAfterStart[a]; i < pairs.byAfterStart[a + 1]; ++i) {
      const Listed& pair = pairs.byAfter[i];
      // Here one group mixes different later words, each with its own unlisted part, so pairs are
      // compared by how far they rise above that part.
      pairs.byBefore[next[pair.other]++] = {a, static_cast<float>(pair.most - after.unlisted[a]),
                                            pair.most};
    }
  }
  for (std::size_t b = 0; b < before.words.size(); ++b) {
    std::sort(pairs.byBefore.begin() + pairs.byBeforeStart[b],
              pairs.byBefore.begin() + pairs.byBeforeStart[b + 1],
              [](const Listed& x, const Listed& y) { return x.gain > y.gain; });
  }
  return pairs;
}

std::size_t ChainBound::ColumnNumber(long place) const {
  if (place == 0) return startColumn_;
  if (place == static_cast<long>(order_.size()) + 1) return endColumn_;
  return order_[static_cast<std::size_t>(place - 1)];
}

const ChainBound::Column& ChainBound::ColumnAt(long place) const {
  return columns_[ColumnNumber(place)];
}

std::span<const std::uint32_t> ChainBound::OpenAt(long place, const OpenCandidates& open) const {
  // A marker has a single candidate, whatever is open for the words.
  if (place == 0 || place == static_cast<long>(order_.size()) + 1) return onlyCandidate_;
  return open.of(order_[static_cast<std::size_t>(place - 1)]);
}

double ChainBound::MostOfTriples(long place, std::uint32_t a, std::uint32_t b,
                                 std::span<const std::uint32_t> twoBefore) const {
  const ModelWord word = ColumnAt(place).words[a], previous = ColumnAt(place - 1).words[b];
  // At place 1 nothing lies two before; the loop then runs once, with the unknown word as the
  // farther history.
  const Column* earlier = place >= 2 ? &ColumnAt(place - 2) : nullptr;
  double most = kNothing;
  for (std::uint32_t c : twoBefore) {
    // The maximum over the farther word forgets which one the path really used, so the result can
    // be too high for a path but not too low.
    most = std::max(most, logProb_(word, previous, earlier ? earlier->words[c] : kUnknownWord));
  }
  return most;
}

const std::vector<double>* ChainBound::PricesAt(long place) const {
  const auto word = static_cast<std::size_t>(place - 1);
  // Markers have no prices, and an empty list means a place without them. Testing the place first
  // matters, as place 0 has wrapped around in the unsigned index.
  if (!prices_ || place < 1 || word >= order_.size() || prices_->atPlace[word].empty()) {
    return nullptr;
  }
  return &prices_->atPlace[word];
}

double ChainBound::Of(const OpenCandidates& open, const Prices* prices) const {
  // Kept for ThroughEach, so the prices must still exist when that is called.
  prices_ = prices;
  // The round stamps spare clearing the slots: a slot counts only if its stamp is this round's.
  // When the number wraps to 0 all stamps are cleared, or old ones could pass for new.
  if (++round_ == 0) {
    for (std::vector<Slot>& slots : slots_) {
      for (Slot& slot : slots) slot.round = 0;
    }
    round_ = 1;
  }
  const std::uint32_t round = round_;
  const long last = static_cast<long>(order_.size()) + 1;
  slots_[0][0] = {0, round};
  for (long q = 1; q <= last; ++q) {
    const std::span<const std::uint32_t> here = OpenAt(q, open), before = OpenAt(q - 1, open);
    const Column& column = ColumnAt(q);
    const Column& previous = ColumnAt(q - 1);
    Slot* const slots = slots_[static_cast<std::size_t>(q)].data();
    const Slot* const slotsBefore = slots_[static_cast<std::size_t>(q - 1)].data();
    const std::span<const std::uint32_t> twoBefore =
        q >= 2 ? OpenAt(q - 2, open) : std::span<const std::uint32_t>(onlyCandidate_);
    // A candidate's price adds to every path through it, so it is added
    // once its best path is known.
    const auto addPrices = [&] {
      if (const std::vector<double>* price = PricesAt(q)) {
        for (std::uint32_t a : here) slots[a].best += (*price)[a];
      }
    };
    if (CountsTriples(here, before, twoBefore)) {
      for (std::uint32_t a : here) {
        double most = kNothing;
        for (std::uint32_t b : before) {
          most = std::max(most, slotsBefore[b].best + MostOfTriples(q, a, b, twoBefore));
        }
        slots[a] = {most, round};
      }
      addPrices();
      continue;
    }
    // Pairs the model does not list: the word's part after the best of
    // the words before with theirs; a word unknown to the model stands
    // alone, and cuts the history of the next.
    double bestAny = kNothing, bestUnknown = kNothing, bestUnlisted = kNothing;
    const ModelWord* const wordsBefore = previous.words.data();
    const double* const unlistedHistory = previous.unlistedHistory.data();
    for (std::uint32_t b : before) {
      const double best = slotsBefore[b].best;
      bestAny = std::max(bestAny, best);
      if (wordsBefore[b] == kUnknownWord) {
        bestUnknown = std::max(bestUnknown, best);
      } else {
        bestUnlisted = std::max(bestUnlisted, best + unlistedHistory[b]);
      }
    }
    const ModelWord* const words = column.words.data();
    const double* const alone = column.alone.data();
    const double* const unlisted = column.unlisted.data();
    for (std::uint32_t a : here) {
      // With a known word before at -5 and history part -1, and an unknown one at -4, a word with
      // alone -6 and unlisted part -3 gets max(-6 - 4, -3 - 6) = -9.
      slots[a] = {words[a] == kUnknownWord
                      ? alone[a] + bestAny
                      : std::max(alone[a] + bestUnknown, unlisted[a] + bestUnlisted),
                  round};
    }
    // The listed pairs, looked up from the side with fewer candidates open.
    const Pairs& pairs = *pairs_[static_cast<std::size_t>(q)];
    if (before.size() <= here.size()) {
      const std::uint32_t* const starts = pairs.byBeforeStart.data();
      const Listed* const listed = pairs.byBefore.data();
      for (std::uint32_t b : before) {
        // A pair adds only where its most is above the unlisted part of
        // its word by more than the best unlisted path lies above b's.
        const double from = slotsBefore[b].best;
        // The pairs come by falling gain, so the first at or below this ends the list. With
        // bestUnlisted -6 and from -5 the limit is just under -1; a gain of -0.5 on an unlisted
        // part of -3 is a most of -3.5 and lifts the slot from -9 to -8.5.
        const double needed = bestUnlisted - from - kRounding;
        for (const Listed* pair = listed + starts[b]; pair != listed + starts[b + 1]; ++pair) {
          if (pair->gain <= needed) break;
          Slot& slot = slots[pair->other];
          // The list covers all candidates, open or not; the stamp set above tells which are open.
          if (slot.round == round) slot.best = std::max(slot.best, from + pair->most);
        }
      }
    } else {
      const std::uint32_t* const starts = pairs.byAfterStart.data();
      const Listed* const listed = pairs.byAfter.data();
      for (std::uint32_t a : here) {
        double best = slots[a].best;
        for (const Listed* pair = listed + starts[a]; pair != listed + starts[a + 1]; ++pair) {
          // No word before scores above bestAny, and later pairs have a lower most, so none of
          // them can raise this candidate any more.
          if (pair->most + bestAny <= best) break;
          const Slot& slot = slotsBefore[pair->other];
          if (slot.round == round) best = std::max(best, slot.best + pair->most);
        }
        slots[a].best = best;
      }
    }
    addPrices();
  }
  // The end marker's one slot holds the best whole path; the prices' constant part is added once
  // for the sentence.
  return slots_[static_cast<std::size_t>(last)][0].best + (prices_ ? prices_->added : 0);
}

// Bounds, for each open candidate of each word, the sentences that use it. The backward pass fills
// rest_ with the best score from a candidate to the sentence end, and joining it to the slot gives
// the path through. Results are indexed by position among the open candidates, not by candidate
// number.
void ChainBound::ThroughEach(const OpenCandidates& open,
                             std::vector<std::vector<double>>& through) const {
  const long last = static_cast<long>(order_.size()) + 1;
  rest_[static_cast<std::size_t>(last)][0] = 0;
  const std::uint32_t round = round_;
  for (long q = last; q >= 1; --q) {
    const std::span<const std::uint32_t> here = OpenAt(q, open), before = OpenAt(q - 1, open);
    const Column& column = ColumnAt(q);
    const Column& previous = ColumnAt(q - 1);
    // The rest from a priced candidate on holds its price, which the
    // path through it takes back off below.
    if (const std::vector<double>* price = PricesAt(q)) {
      for (std::uint32_t a : here) rest_[static_cast<std::size_t>(q)][a] += (*price)[a];
    }
    const std::vector<double>& restHere = rest_[static_cast<std::size_t>(q)];
    std::vector<double>& restBefore = rest_[static_cast<std::size_t>(q - 1)];
    const std::span<const std::uint32_t> twoBefore =
        q >= 2 ? OpenAt(q - 2, open) : std::span<const std::uint32_t>(onlyCandidate_);
    if (CountsTriples(here, before, twoBefore)) {
      for (std::uint32_t b : before) {
        double most = kNothing;
        for (std::uint32_t a : here) {
          most = std::max(most, restHere[a] + MostOfTriples(q, a, b, twoBefore));
        }
        // Assigned rather than raised, so what an earlier call left in rest_ does no harm.
        restBefore[b] = most;
      }
      continue;
    }
    // The same parts as the path forward, each word's from the other side.
    double unknownAfter = kNothing, aloneAfter = kNothing, unlistedAfter = kNothing;
    for (std::uint32_t a : here) {
      const double rest = restHere[a];
      if (column.words[a] == kUnknownWord) {
        unknownAfter = std::max(unknownAfter, column.alone[a] + rest);
      } else {
        aloneAfter = std::max(aloneAfter, column.alone[a] + rest);
        unlistedAfter = std::max(unlistedAfter, column.unlisted[a] + rest);
      }
    }
    const Pairs& pairs = *pairs_[static_cast<std::size_t>(q)];
    const std::vector<Slot>& slotsHere = slots_[static_cast<std::size_t>(q)];
    const std::vector<Slot>& slotsBefore = slots_[static_cast<std::size_t>(q - 1)];
    // The lowest rest among known words before, as only those occur in listed pairs. Rests only
    // rise in the loop below, so a pair that cannot beat this value cannot raise any of them.
    double leastBefore = std::numeric_limits<double>::infinity();
    for (std::uint32_t b : before) {
      restBefore[b] = previous.words[b] == kUnknownWord
                          ? std::max(unknownAfter, aloneAfter)
                          : std::max(unknownAfter, previous.unlistedHistory[b] + unlistedAfter);
      if (previous.words[b] != kUnknownWord) leastBefore = std::min(leastBefore, restBefore[b]);
    }
    // The listed pairs, from the side with fewer candidates open.
    if (before.size() <= here.size()) {
      for (std::uint32_t b : before) {
        double& most = restBefore[b];
        // A pair adds where its gain over the unlisted part of its word is
        // more than the best unlisted rest lies below what b has.
        for (std::uint32_t i = pairs.byBeforeStart[b]; i < pairs.byBeforeStart[b + 1]; ++i) {
          const Listed& pair = pairs.byBefore[i];
          // A pair's most plus the rest after it is its gain plus that word's unlisted part and
          // rest, so at most the gain plus unlistedAfter. Falling gains make every later pair
          // useless too.
          if (pair.gain + unlistedAfter + kRounding <= most) break;
          if (slotsHere[pair.other].round == round) {
            most = std::max(most, pair.most + restHere[pair.other]);
          }
        }
      }
    } else {
      for (std::uint32_t a : here) {
        const double rest = restHere[a];
        for (std::uint32_t i = pairs.byAfterStart[a]; i < pairs.byAfterStart[a + 1]; ++i) {
          const Listed& pair = pairs.byAfter[i];
          if (pair.most + rest <= leastBefore) break;
          if (slotsBefore[pair.other].round == round) {
            restBefore[pair.other] = std::max(restBefore[pair.other], pair.most + rest);
          }
        }
      }
    }
  }
  through.resize(order_.size() > 0 ? columns_.size() - 2 : 0);
  for (std::size_t w = 0; w + 2 < columns_.size(); ++w) {
    // Infinity gives way to the first place's bound; a word that stands at no place keeps it.
    through[w].assign(open.of(w).size(), std::numeric_limits<double>::infinity());
  }
  const double added = prices_ ? prices_->added : 0;
  for (long q = 1; q < last; ++q) {
    const std::size_t w = order_[static_cast<std::size_t>(q - 1)];
    const std::span<const std::uint32_t> here = open.of(w);
    const std::vector<Slot>& slots = slots_[static_cast<std::size_t>(q)];
    const std::vector<double>& rest = rest_[static_cast<std::size_t>(q)];
    const std::vector<double>* price = PricesAt(q);
    for (std::size_t i = 0; i < here.size(); ++i) {
      const double own = price ? (*price)[here[i]] : 0;
      // The slot and the rest both contain the candidate's price, so one is taken off: -9 and -4
      // with a price of 0.5 give -13.5. A repeated word reads the same everywhere, so its lowest
      // bound holds: -20 at one place and -23 at another give -23.
      through[w][i] = std::min(through[w][i], slots[here[i]].best + rest[here[i]] - own + added);
    }
  }
}

// Gives one candidate number per place, markers left out. Every word needs at least one open
// candidate, as the first is taken to start each comparison.
void ChainBound::BestPath(const OpenCandidates& open, std::vector<std::uint32_t>& path) const {
  const long last = static_cast<long>(order_.size()) + 1;
  path.assign(order_.size(), 0);
  // From the sentence end back: the candidate before that the best path to
  // the one after came from.
  std::uint32_t a = 0;
  for (long q = last; q >= 2; --q) {
    const std::span<const std::uint32_t> here = OpenAt(q, open), before = OpenAt(q - 1, open);
    const std::span<const std::uint32_t> twoBefore = OpenAt(q - 2, open);
    const Column& column = ColumnAt(q);
    const Column& previous = ColumnAt(q - 1);
    const std::vector<Slot>& slotsBefore = slots_[static_cast<std::size_t>(q - 1)];
    const bool triples = CountsTriples(here, before, twoBefore);
    // Between steps the whole table holds kNothing. It only grows, up to the largest column met so
    // far.
    if (listedMost_.size() < previous.words.size())
      listedMost_.resize(previous.words.size(), kNothing);
    // The pairs the model lists with a, by the candidate before, put back
    // to nothing once looked at.
    const Pairs& pairs = *pairs_[static_cast<std::size_t>(q)];
    const std::span<const Listed> listed =
        triples ? std::span<const Listed>()
                : std::span<const Listed>(pairs.byAfter.data() + pairs.byAfterStart[a],
                                          pairs.byAfterStart[a + 1] - pairs.byAfterStart[a]);
    for (const Listed& pair : listed) listedMost_[pair.other] = pair.most;
    double best = kNothing;
    // Stays the choice if no path before has a finite score; among equal scores the first
    // candidate wins.
    std::uint32_t from = before.front();
    for (std::uint32_t b : before) {
      double most;
      if (triples) {
        most = MostOfTriples(q, a, b, twoBefore);
      } else if (column.words[a] == kUnknownWord || previous.words[b] == kUnknownWord) {
        // An unknown word on either side cuts the history, the same case as in the forward pass.
        most = column.alone[a];
      } else {
        most = std::max(column.unlisted[a] + previous.unlistedHistory[b], listedMost_[b]);
      }
      // The price of a would be the same for every b, so it is left out without changing the
      // choice; the prices of earlier places are already in the slots.
      if (slotsBefore[b].best + most > best) {
        best = slotsBefore[b].best + most;
        from = b;
      }
    }
    // Without this the next step would read these values as pairs of another word. Only the
    // entries touched are reset, which is cheaper than clearing the table.
    for (const Listed& pair : listed) listedMost_[pair.other] = kNothing;
    a = from;
    // The candidate found stands at place q - 1, and the path has no entry for the sentence start,
    // hence q - 2.
    path[static_cast<std::size_t>(q - 2)] = a;
  }
}

}  // namespace glimwork
