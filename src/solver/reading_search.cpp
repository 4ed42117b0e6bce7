#include "solver/reading_search.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <span>

#include "solver/letter_sets.h"

namespace glimwork {

namespace {

constexpr std::uint32_t kAllLetters = (1u << 26) - 1;

std::uint32_t Bit(char letter) {
  return 1u << (letter - 'A');
}

// A word's candidates by the plain letter each of its cipher letters stands
// for in them, in one table: those for cipher letter c and plain letter p
// stand from start[c * 26 + p] to start[c * 26 + p + 1].
struct LetterIndex {
  std::vector<std::uint32_t> start;
  std::vector<std::uint32_t> candidates;
  std::span<const std::uint32_t> With(int c, int p) const {
    const std::size_t at = static_cast<std::size_t>(c) * 26 + static_cast<std::size_t>(p);
    return {candidates.data() + start[at], start[at + 1] - start[at]};
  }
};

LetterIndex LetterIndexOf(const CipherPuzzle::Word& word) {
  // Each candidate's places, as cipher letter times 26 plus plain letter,
  // once for each distinct cipher letter.
  const auto forEachPlace = [&](auto&& take) {
    for (std::uint32_t k = 0; k < word.count(); ++k) {
      const std::string_view plain = word.candidate(k);
      std::uint32_t done = 0;
      for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = word.cipher[i];
        if (c == '\'' || (done & Bit(c))) continue;
        done |= Bit(c);
        take(k, static_cast<std::size_t>(c - 'A') * 26 + static_cast<std::size_t>(plain[i] - 'A'));
      }
    }
  };
  LetterIndex index;
  index.start.assign(26 * 26 + 1, 0);
  forEachPlace([&](std::uint32_t, std::size_t at) { ++index.start[at + 1]; });
  for (std::size_t at = 0; at < 26 * 26; ++at) index.start[at + 1] += index.start[at];
  index.candidates.resize(index.start.back());
  std::vector<std::uint32_t> next(index.start.begin(), index.start.end() - 1);
  forEachPlace([&](std::uint32_t k, std::size_t at) { index.candidates[next[at]++] = k; });
  return index;
}

class Search {
 public:
  Search(const CipherPuzzle& puzzle, const SearchLimits& limits)
      : puzzle_(puzzle), limits_(limits) {
    for (const CipherPuzzle::Word& word : puzzle.words) {
      std::uint32_t letters = 0;
      for (char c : word.cipher) {
        if (c != '\'') letters |= Bit(c);
      }
      wordLetters_.push_back(letters);
      used_ |= letters;
      start_.push_back(static_cast<std::uint32_t>(pool_.size()));
      for (std::uint32_t k = 0; k < word.count(); ++k) pool_.push_back(k);
      // The candidates by the plain letter each cipher letter of the word
      // stands for in them.
      withLetter_.push_back(LetterIndexOf(word));
      // Each candidate as the plain letters (0 to 25) of the word's
      // distinct cipher letters, in the order they first occur.
      std::vector<int> slots;
      std::vector<std::size_t> firstPlace;
      for (std::size_t i = 0; i < word.cipher.size(); ++i) {
        const char c = word.cipher[i];
        if (c == '\'' || std::find(slots.begin(), slots.end(), c - 'A') != slots.end()) continue;
        slots.push_back(c - 'A');
        firstPlace.push_back(i);
      }
      std::vector<std::uint8_t> rows;
      rows.reserve(word.count() * slots.size());
      for (std::uint32_t k = 0; k < word.count(); ++k) {
        const std::string_view plain = word.candidate(k);
        for (std::size_t i : firstPlace) rows.push_back(static_cast<std::uint8_t>(plain[i] - 'A'));
      }
      seenAt_.push_back(seen_.size());
      seen_.resize(seen_.size() + slots.size(), ~0u);
      slots_.push_back(std::move(slots));
      rows_.push_back(std::move(rows));
      count_.push_back(static_cast<std::uint32_t>(word.count()));
    }
    poolTop_ = static_cast<std::uint32_t>(pool_.size());
  }

  SearchResult Run(const LetterMap& givens) {
    for (int c = 0; c < 26; ++c) {
      possible_[c] = givens[c] ? Bit(givens[c]) : kAllLetters & ~(1u << c);
    }
    stale_ = used_;
    Expand();
    result_.complete = !stopped_;
    return std::move(result_);
  }

 private:
  // What a guess changes, to be put back when it is taken back. A word
  // whose candidates drop gets a new list above the others in pool_, in
  // the same order, so putting back where each list starts and the top of
  // the pool restores the sets and their order: the search sees each
  // word's candidates always most likely first.
  struct Saved {
    std::array<std::uint32_t, 26> possible;
    std::vector<std::uint32_t> count;
    std::vector<std::uint32_t> start;
    std::uint32_t poolTop;
    std::vector<std::uint32_t> seen;
  };

  Saved Save() const { return {possible_, count_, start_, poolTop_, seen_}; }

  void Restore(const Saved& saved) {
    possible_ = saved.possible;
    count_ = saved.count;
    start_ = saved.start;
    poolTop_ = saved.poolTop;
    seen_ = saved.seen;
    stale_ = 0;
  }

  // Room for a list of up to n candidates at the top of the pool (which may
  // move the pool).
  std::uint32_t* PoolTop(std::size_t n) {
    if (pool_.size() < poolTop_ + n) pool_.resize(std::max(pool_.size() * 2, poolTop_ + n));
    return pool_.data() + poolTop_;
  }

  // The list at the top of the pool, of `count` candidates, becomes word
  // w's.
  void TakeTop(std::size_t w, std::uint32_t count) {
    start_[w] = poolTop_;
    count_[w] = count;
    poolTop_ += count;
  }

  // Whether a candidate (its row) still fits, as 1 or 0, given what each
  // slot of its word allows: without branches, as the loops that drop
  // candidates go over thousands whose fit cannot be foretold. `Width` is
  // the word's slots where known when compiled, else 0.
  template <std::size_t Width>
  static std::uint32_t Fits(const std::uint8_t* row, const std::uint32_t* allowed,
                            std::size_t width) {
    const std::size_t slots = Width ? Width : width;
    std::uint32_t fits = 1;
    for (std::size_t j = 0; j < slots; ++j) fits &= allowed[j] >> row[j];
    return fits & 1;
  }

  // Narrows a cipher letter; the words holding it need another look.
  void Narrow(int c, std::uint32_t allowed) {
    if ((possible_[c] & allowed) == possible_[c]) return;
    possible_[c] &= allowed;
    stale_ |= 1u << c;
  }

  // Drops the candidates of word w that no longer fit the stale letters,
  // and narrows the word's letters to what the candidates left allow.
  // False when none is left.
  template <std::size_t Width>
  bool LookAgain(std::size_t w, std::uint32_t stale) {
    std::uint32_t& count = count_[w];
    const std::vector<int>& slots = slots_[w];
    const std::size_t width = Width ? Width : slots.size();
    const std::uint8_t* const rows = rows_[w].data();
    // Where no letter has lost one that a candidate left has, none drops.
    std::uint32_t* const seenHere = seen_.data() + seenAt_[w];
    std::uint32_t lost = 0;
    for (std::size_t j = 0; j < width; ++j) lost |= seenHere[j] & ~possible_[slots[j]];
    if (!lost) return true;
    // A candidate dropped in this branch no longer fits the letters as they
    // are now, as they only narrow: those of all the word's candidates that
    // fit them are the ones left that do.
    std::array<std::uint32_t, 26> allowed;
    for (std::size_t j = 0; j < width; ++j) allowed[j] = possible_[slots[j]];
    const auto fits = [&](std::uint32_t k) {
      return Fits<Width>(rows + k * width, allowed.data(), width);
    };
    const std::uint32_t before = count;
    // A stale letter settled on one plain letter keeps only the
    // candidates that have it there: where those are fewer than the
    // candidates left, they are looked at instead.
    std::optional<std::span<const std::uint32_t>> keepers;
    for (std::uint32_t letters = wordLetters_[w] & stale; letters; letters &= letters - 1) {
      const int c = std::countr_zero(letters);
      if (!OneLetter(possible_[c])) continue;
      const std::span<const std::uint32_t> with =
          withLetter_[w].With(c, std::countr_zero(possible_[c]));
      if (!keepers || with.size() < keepers->size()) keepers = with;
    }
    if (keepers && keepers->size() < count) {
      std::uint32_t* const out = PoolTop(keepers->size());
      std::uint32_t kept = 0;
      for (std::uint32_t k : *keepers) {
        out[kept] = k;
        kept += fits(k);
      }
      TakeTop(w, kept);
    } else {
      // Those before the first that no longer fits stay where they are;
      // from there on, those that fit are copied to a new list.
      const std::uint32_t* list = pool_.data() + start_[w];
      std::uint32_t first = 0;
      while (first < count && fits(list[first])) ++first;
      if (first < count) {
        std::uint32_t* const out = PoolTop(count);
        list = pool_.data() + start_[w];
        std::copy(list, list + first, out);
        std::uint32_t kept = first;
        for (std::uint32_t i = first + 1; i < count; ++i) {
          const std::uint32_t k = list[i];
          out[kept] = k;
          kept += fits(k);
        }
        TakeTop(w, kept);
      }
    }
    if (count == 0) return false;
    // The same candidates allow what they allowed when last looked at.
    if (count == before && !firstLook_) return true;
    // What the candidates left allow each letter, kept to tell when
    // none can drop.
    std::array<std::uint32_t, 26> seen{};
    const std::uint32_t* const list = pool_.data() + start_[w];
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint8_t* const row = rows + list[i] * width;
      for (std::size_t j = 0; j < width; ++j) seen[j] |= 1u << row[j];
    }
    for (std::size_t j = 0; j < width; ++j) {
      seenHere[j] = seen[j];
      Narrow(slots[j], seen[j]);
    }
    return true;
  }

  // Drops the candidates that no longer fit from the words holding a letter
  // narrowed since, and narrows each of their letters to what the
  // candidates left allow. False when a word or a letter is left with
  // nothing.
  bool NarrowWords() {
    const std::uint32_t stale = stale_;
    stale_ = 0;
    for (std::size_t w = 0; w < puzzle_.words.size(); ++w) {
      if (!(wordLetters_[w] & stale)) continue;
      // Words of up to seven distinct letters are looked at by a loop of
      // their own length.
      using Look = bool (Search::*)(std::size_t, std::uint32_t);
      static constexpr Look kLooks[] = {&Search::LookAgain<0>, &Search::LookAgain<1>,
                                        &Search::LookAgain<2>, &Search::LookAgain<3>,
                                        &Search::LookAgain<4>, &Search::LookAgain<5>,
                                        &Search::LookAgain<6>, &Search::LookAgain<7>};
      const std::size_t width = slots_[w].size();
      if (!(this->*kLooks[width < std::size(kLooks) ? width : 0])(w, stale)) return false;
    }
    firstLook_ = false;
    for (std::uint32_t letters = used_; letters; letters &= letters - 1) {
      if (possible_[std::countr_zero(letters)] == 0) return false;
    }
    return true;
  }

  // One-to-one: a plain letter settled for one cipher letter is taken from
  // all the others.
  bool SettleLetters() {
    std::uint32_t settled = 0, twice = 0;
    for (std::uint32_t letters = used_; letters; letters &= letters - 1) {
      const std::uint32_t plain = possible_[std::countr_zero(letters)];
      if (!OneLetter(plain)) continue;
      twice |= settled & plain;
      settled |= plain;
    }
    // Two cipher letters settled on the same plain letter.
    if (twice) return false;
    for (std::uint32_t letters = used_; letters; letters &= letters - 1) {
      const int c = std::countr_zero(letters);
      if (OneLetter(possible_[c])) continue;
      Narrow(c, ~settled);
      if (possible_[c] == 0) return false;
    }
    return true;
  }

  // When all 26 cipher letters occur, every plain letter must stand behind
  // one of them: one that only a single cipher letter can still take is
  // settled there.
  bool PlaceEveryPlainLetter() {
    if (used_ != kAllLetters) return true;
    std::uint32_t once = 0, twice = 0;
    for (int c = 0; c < 26; ++c) {
      twice |= once & possible_[c];
      once |= possible_[c];
    }
    if (once != kAllLetters) return false;
    const std::uint32_t alone = once & ~twice;
    for (int c = 0; c < 26 && alone; ++c) {
      const std::uint32_t mine = possible_[c] & alone;
      if (!mine) continue;
      // Two plain letters that only this cipher letter can take.
      if (!OneLetter(mine)) return false;
      Narrow(c, mine);
    }
    return true;
  }

  // Tries to give cipher letter c a plain letter of its own, moving others
  // aside along an augmenting path.
  bool Match(int c, std::uint32_t& visited, std::array<int, 26>& cipherOfPlain) const {
    for (std::uint32_t options = possible_[c] & ~visited; options; options &= options - 1) {
      const int p = std::countr_zero(options);
      visited |= 1u << p;
      if (cipherOfPlain[p] < 0 || Match(cipherOfPlain[p], visited, cipherOfPlain)) {
        cipherOfPlain[p] = c;
        return true;
      }
    }
    return false;
  }

  // Whether every cipher letter can still have a plain letter of its own at
  // once: letters that are each possible for a few cipher letters can only
  // go so far round. On a page that holds every letter, a plain letter that
  // no such whole matching gives a cipher letter is taken from it.
  bool LettersCanAllBeMatched() {
    std::array<int, 26> cipherOfPlain;
    cipherOfPlain.fill(-1);
    for (std::uint32_t letters = used_; letters; letters &= letters - 1) {
      std::uint32_t visited = 0;
      if (!Match(std::countr_zero(letters), visited, cipherOfPlain)) return false;
    }
    if (used_ == kAllLetters) KeepMatchableLetters(cipherOfPlain);
    return true;
  }

  // Given a matching of all 26 letters, cipher letter c can take plain
  // letter p in some matching exactly when c can take p from the cipher
  // letter holding it and so on round back to c: p's holder reaches c, each
  // cipher letter reaching those whose plain letters it could take.
  void KeepMatchableLetters(const std::array<int, 26>& cipherOfPlain) {
    std::array<std::uint32_t, 26> reach{};
    for (int c = 0; c < 26; ++c) {
      for (std::uint32_t options = possible_[c]; options; options &= options - 1) {
        reach[c] |= 1u << cipherOfPlain[std::countr_zero(options)];
      }
    }
    // The closure, without branches: 26 times 26 steps whose outcome the
    // processor cannot guess.
    for (int k = 0; k < 26; ++k) {
      const std::uint32_t fromK = reach[k];
      for (int c = 0; c < 26; ++c) reach[c] |= (0u - ((reach[c] >> k) & 1u)) & fromK;
    }
    std::array<int, 26> plainOfCipher{};
    for (int p = 0; p < 26; ++p) plainOfCipher[cipherOfPlain[p]] = p;
    for (int c = 0; c < 26; ++c) {
      std::uint32_t matchable = 1u << plainOfCipher[c];
      for (std::uint32_t options = possible_[c]; options; options &= options - 1) {
        const int p = std::countr_zero(options);
        if (reach[cipherOfPlain[p]] & (1u << c)) matchable |= 1u << p;
      }
      Narrow(c, matchable);
    }
  }

  bool Propagate() {
    do {
      while (stale_) {
        if (!NarrowWords() || !SettleLetters() || !PlaceEveryPlainLetter()) return false;
      }
      if (!LettersCanAllBeMatched()) return false;
    } while (stale_);
    return true;
  }

  // The word with the fewest candidates left but more than one, or none.
  std::optional<std::size_t> WordToGuess() const {
    std::optional<std::size_t> choice;
    for (std::size_t w = 0; w < count_.size(); ++w) {
      if (count_[w] > 1 && limits_.guessInOrder) return w;
      if (count_[w] > 1 && (!choice || count_[w] < count_[*choice])) choice = w;
    }
    return choice;
  }

  // The fewest candidates left to a word not settled.
  std::uint32_t FewestCandidates() const {
    std::uint32_t fewest = std::numeric_limits<std::uint32_t>::max();
    for (std::uint32_t count : count_) {
      if (count > 1) fewest = std::min(fewest, count);
    }
    return fewest;
  }

  // Whether the caller wants the branch searched.
  bool KeepBranch() {
    return !limits_.keepBranch || limits_.keepBranch(OpenCandidates(pool_.data(), start_, count_));
  }

  void Expand() {
    if (!Propagate() || !KeepBranch()) return;
    const std::optional<std::size_t> choice = WordToGuess();
    if (!choice) {
      std::vector<std::uint32_t> reading;
      for (std::uint32_t start : start_) reading.push_back(pool_[start]);
      ++found_;
      if (limits_.takeReading) {
        if (!limits_.takeReading(reading)) stopped_ = true;
      } else {
        result_.readings.push_back(std::move(reading));
      }
      if (found_ >= limits_.maxReadings) stopped_ = true;
      return;
    }
    ++result_.branchPoints;
    const std::uint32_t fewest = FewestCandidates();
    if (const std::optional<int> plain = PlainLetterToPlace(fewest)) {
      const std::optional<int> cipher = CipherLetterToSettle(Takers(*plain));
      if (cipher) {
        SettleCipherLetter(*cipher);
      } else {
        PlacePlainLetter(*plain);
      }
      return;
    }
    if (const std::optional<int> cipher = CipherLetterToSettle(fewest)) {
      SettleCipherLetter(*cipher);
      return;
    }
    const std::size_t w = *choice;
    std::vector<std::vector<double>> through;
    const bool bounded = ReadThrough(count_[w], through);
    const Saved saved = Save();
    for (std::uint32_t i = 0; i < saved.count[w] && !stopped_; ++i) {
      if (++result_.tried > limits_.budget) {
        result_.limitReached = true;
        stopped_ = true;
        break;
      }
      if (bounded && !limits_.keepScore(through[w][i])) continue;
      // The guess stands alone, in a list of its own.
      const std::uint32_t k = pool_[saved.start[w] + i];
      *PoolTop(1) = k;
      TakeTop(w, 1);
      Choose(w, k);
      Expand();
      Restore(saved);
    }
  }

  // On a page that holds every letter, each plain letter stands behind
  // exactly one cipher letter: the unplaced plain letter with the fewest
  // cipher letters left to take it, where those are fewer than `guesses`.
  // Guessing where a rare letter goes (Q, J, X, Z) cuts the words holding
  // it to a handful, where guessing whole words would try thousands.
  std::optional<int> PlainLetterToPlace(std::uint32_t guesses) const {
    if (used_ != kAllLetters) return std::nullopt;
    std::optional<int> choice;
    int fewest = static_cast<int>(guesses);
    for (int p = 0; p < 26; ++p) {
      int takers = 0;
      for (int c = 0; c < 26; ++c) {
        if (possible_[c] & (1u << p)) ++takers;
      }
      if (takers > 1 && takers < fewest) {
        fewest = takers;
        choice = p;
      }
    }
    return choice;
  }

  // How many cipher letters can still take a plain letter.
  int Takers(int p) const {
    int takers = 0;
    for (int c = 0; c < 26; ++c) {
      if (possible_[c] & (1u << p)) ++takers;
    }
    return takers;
  }

  // Likewise, the unsettled cipher letter with the fewest plain letters
  // left, where those are fewer than `guesses`.
  std::optional<int> CipherLetterToSettle(std::uint32_t guesses) const {
    if (used_ != kAllLetters) return std::nullopt;
    std::optional<int> choice;
    int fewest = static_cast<int>(guesses);
    for (int c = 0; c < 26; ++c) {
      const int options = LetterCount(possible_[c]);
      if (options > 1 && options < fewest) {
        fewest = options;
        choice = c;
      }
    }
    return choice;
  }

  // The most any reading can get in which cipher letter c stands for each
  // plain letter, from the best through each open candidate: in each word
  // holding c, the best through a candidate that has it there.
  std::array<double, 26> BestWith(int c) const {
    std::array<double, 26> most;
    most.fill(std::numeric_limits<double>::infinity());
    for (std::size_t w = 0; w < slots_.size(); ++w) {
      if (!(wordLetters_[w] & (1u << c))) continue;
      const std::size_t slot = static_cast<std::size_t>(
          std::find(slots_[w].begin(), slots_[w].end(), c) - slots_[w].begin());
      const std::size_t width = slots_[w].size();
      const std::uint8_t* const rows = rows_[w].data() + slot;
      const double* const through = (*through_)[w].data();
      std::array<double, 26> best;
      best.fill(-std::numeric_limits<double>::infinity());
      const std::uint32_t* const list = pool_.data() + start_[w];
      for (std::uint32_t i = 0; i < count_[w]; ++i) {
        double& mine = best[rows[list[i] * width]];
        mine = std::max(mine, through[i]);
      }
      for (int p = 0; p < 26; ++p) most[p] = std::min(most[p], best[p]);
    }
    return most;
  }

  // At a branch of `guesses` guesses, right after its bound: the best
  // reading through each open candidate, to pass over the guesses none of
  // whose readings can be kept. Not for two guesses, where it costs more
  // than it saves.
  bool ReadThrough(std::uint32_t guesses, std::vector<std::vector<double>>& through) {
    const bool read = guesses >= 3 && limits_.throughEach && limits_.keepScore &&
                      limits_.throughEach(OpenCandidates(pool_.data(), start_, count_), through);
    through_ = read ? &through : nullptr;
    return read;
  }

  // Tries each plain letter the cipher letter can still take.
  void SettleCipherLetter(int c) {
    std::vector<std::vector<double>> through;
    ReadThrough(static_cast<std::uint32_t>(LetterCount(possible_[c])), through);
    std::uint32_t worth = possible_[c];
    if (through_) {
      const std::array<double, 26> best = BestWith(c);
      for (std::uint32_t options = possible_[c]; options; options &= options - 1) {
        const int p = std::countr_zero(options);
        if (!limits_.keepScore(best[p])) worth &= ~(1u << p);
      }
    }
    const Saved saved = Save();
    for (std::uint32_t options = saved.possible[c]; options && !stopped_; options &= options - 1) {
      if (++result_.tried > limits_.budget) {
        result_.limitReached = true;
        stopped_ = true;
        break;
      }
      if (!(worth & (options & (0u - options)))) continue;
      Narrow(c, 1u << std::countr_zero(options));
      Expand();
      Restore(saved);
    }
  }

  // Tries each cipher letter that can still take the plain letter.
  void PlacePlainLetter(int p) {
    std::vector<std::vector<double>> through;
    ReadThrough(static_cast<std::uint32_t>(Takers(p)), through);
    std::uint32_t worth = 0;
    for (int c = 0; c < 26; ++c) {
      if ((possible_[c] & (1u << p)) && (!through_ || limits_.keepScore(BestWith(c)[p]))) {
        worth |= 1u << c;
      }
    }
    const Saved saved = Save();
    for (int c = 0; c < 26 && !stopped_; ++c) {
      if (!(saved.possible[c] & (1u << p))) continue;
      if (++result_.tried > limits_.budget) {
        result_.limitReached = true;
        stopped_ = true;
        break;
      }
      if (!(worth & (1u << c))) continue;
      Narrow(c, 1u << p);
      Expand();
      Restore(saved);
    }
  }

  // Narrows the letters of a word to one of its candidates.
  void Choose(std::size_t w, std::uint32_t k) {
    const CipherPuzzle::Word& word = puzzle_.words[w];
    const std::string_view plain = word.candidate(k);
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (plain[i] != '\'') Narrow(word.cipher[i] - 'A', Bit(plain[i]));
    }
  }

  const CipherPuzzle& puzzle_;
  const SearchLimits& limits_;
  std::vector<std::uint32_t> wordLetters_;
  std::uint32_t used_ = 0;
  std::array<std::uint32_t, 26> possible_{};
  // Every word's candidates left, count_[w] of them from start_[w] on in
  // pool_, in their word's order; the lists of the branches above lie
  // below them, and the pool is free from poolTop_ up.
  std::vector<std::uint32_t> pool_;
  std::uint32_t poolTop_ = 0;
  std::vector<std::uint32_t> start_;
  std::vector<std::uint32_t> count_;
  // Per word, from seenAt_[w]: the plain letters its candidates left have
  // in each of its slots (all where not yet looked at).
  std::vector<std::uint32_t> seen_;
  std::vector<std::size_t> seenAt_;
  // Per word, for cipher letter c and plain letter p at c * 26 + p: the
  // candidates in which c stands for p.
  std::vector<LetterIndex> withLetter_;
  std::uint32_t stale_ = 0;
  // Per word, its distinct cipher letters (the slots of its rows), and per
  // candidate a row of the plain letters they stand for.
  std::vector<std::vector<int>> slots_;
  std::vector<std::vector<std::uint8_t>> rows_;
  // No word's candidates have been looked at yet.
  bool firstLook_ = true;
  SearchResult result_;
  // At a branch, the best reading through each open candidate, where the
  // caller tells: read before any of the branch's guesses is searched.
  const std::vector<std::vector<double>>* through_ = nullptr;
  int found_ = 0;
  bool stopped_ = false;
};

}  // namespace

SearchResult SearchReadings(const CipherPuzzle& puzzle, const LetterMap& givens,
                            const SearchLimits& limits) {
  return Search(puzzle, limits).Run(givens);
}

bool UsesEveryLetter(const CipherPuzzle& puzzle) {
  std::uint32_t letters = 0;
  for (const CipherPuzzle::Word& word : puzzle.words) {
    for (char c : word.cipher) {
      if (c != '\'') letters |= Bit(c);
    }
  }
  return letters == kAllLetters;
}

LetterMap MapOfReading(const CipherPuzzle& puzzle, const std::vector<std::uint32_t>& reading) {
  LetterMap map{};
  for (std::size_t w = 0; w < puzzle.words.size(); ++w) {
    const std::string& cipher = puzzle.words[w].cipher;
    const std::string_view plain = puzzle.words[w].candidate(reading[w]);
    for (std::size_t i = 0; i < cipher.size(); ++i) {
      if (cipher[i] != '\'') map[cipher[i] - 'A'] = plain[i];
    }
  }
  return map;
}

}  // namespace glimwork
