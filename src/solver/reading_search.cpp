#include "solver/reading_search.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace glimwork {

namespace {

constexpr std::uint32_t kAllLetters = (1u << 26) - 1;

std::uint32_t Bit(char letter) {
  return 1u << (letter - 'A');
}

struct State {
  // The plain letters each cipher letter may still stand for.
  std::array<std::uint32_t, 26> possible;
  // The candidates each word still has.
  std::vector<std::vector<std::uint32_t>> alive;
};

class Search {
 public:
  Search(const CipherPuzzle& puzzle, const SearchLimits& limits)
      : puzzle_(puzzle), limits_(limits) {
    for (const CipherPuzzle::Word& word : puzzle.words) {
      for (char c : word.cipher) {
        if (c != '\'') used_ |= Bit(c);
      }
    }
  }

  SearchResult Run(const LetterMap& givens) {
    State start;
    for (int c = 0; c < 26; ++c) {
      start.possible[c] = givens[c] ? Bit(givens[c]) : kAllLetters & ~(1u << c);
    }
    for (const CipherPuzzle::Word& word : puzzle_.words) {
      std::vector<std::uint32_t> all(word.count());
      std::iota(all.begin(), all.end(), 0u);
      start.alive.push_back(std::move(all));
    }
    Expand(std::move(start));
    result_.complete = !stopped_;
    return std::move(result_);
  }

 private:
  bool Fits(const CipherPuzzle::Word& word, std::uint32_t k, const State& state) const {
    const std::string_view plain = word.candidate(k);
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (plain[i] != '\'' && !(state.possible[word.cipher[i] - 'A'] & Bit(plain[i]))) {
        return false;
      }
    }
    return true;
  }

  // Drops the candidates that no longer fit and narrows each cipher letter to
  // what its words' candidates still allow. False when a word or a letter is
  // left with nothing.
  bool NarrowWords(State& state, bool& changed) const {
    for (std::size_t w = 0; w < puzzle_.words.size(); ++w) {
      const CipherPuzzle::Word& word = puzzle_.words[w];
      std::vector<std::uint32_t>& alive = state.alive[w];
      std::erase_if(alive, [&](std::uint32_t k) { return !Fits(word, k, state); });
      if (alive.empty()) return false;
      std::array<std::uint32_t, 26> seen{};
      for (std::uint32_t k : alive) {
        const std::string_view plain = word.candidate(k);
        for (std::size_t i = 0; i < plain.size(); ++i) {
          if (plain[i] != '\'') seen[word.cipher[i] - 'A'] |= Bit(plain[i]);
        }
      }
      for (char c : word.cipher) {
        if (c == '\'') continue;
        std::uint32_t& possible = state.possible[c - 'A'];
        if ((possible & seen[c - 'A']) != possible) {
          possible &= seen[c - 'A'];
          changed = true;
        }
      }
    }
    return true;
  }

  // One-to-one: a plain letter settled for one cipher letter is taken from
  // all the others.
  bool SettleLetters(State& state, bool& changed) const {
    for (int c = 0; c < 26; ++c) {
      if (!(used_ & (1u << c)) || std::popcount(state.possible[c]) != 1) continue;
      for (int other = 0; other < 26; ++other) {
        if (other == c || !(used_ & (1u << other))) continue;
        if (state.possible[other] & state.possible[c]) {
          state.possible[other] &= ~state.possible[c];
          if (state.possible[other] == 0) return false;
          changed = true;
        }
      }
    }
    return true;
  }

  // Tries to give cipher letter c a plain letter of its own, moving others
  // aside along an augmenting path.
  bool Match(const State& state, int c, std::uint32_t& visited,
             std::array<int, 26>& cipherOfPlain) const {
    for (std::uint32_t options = state.possible[c] & ~visited; options; options &= options - 1) {
      const int p = std::countr_zero(options);
      visited |= 1u << p;
      if (cipherOfPlain[p] < 0 || Match(state, cipherOfPlain[p], visited, cipherOfPlain)) {
        cipherOfPlain[p] = c;
        return true;
      }
    }
    return false;
  }

  // Whether every cipher letter can still have a plain letter of its own at
  // once: letters that are each possible for a few cipher letters can only
  // go so far round.
  bool LettersCanAllBeMatched(const State& state) const {
    std::array<int, 26> cipherOfPlain;
    cipherOfPlain.fill(-1);
    for (std::uint32_t letters = used_; letters; letters &= letters - 1) {
      std::uint32_t visited = 0;
      if (!Match(state, std::countr_zero(letters), visited, cipherOfPlain)) return false;
    }
    return true;
  }

  bool Propagate(State& state) const {
    bool changed = true;
    while (changed) {
      changed = false;
      if (!NarrowWords(state, changed) || !SettleLetters(state, changed)) return false;
    }
    return LettersCanAllBeMatched(state);
  }

  void Expand(State state) {
    if (!Propagate(state)) return;
    std::size_t choice = state.alive.size();
    for (std::size_t w = 0; w < state.alive.size(); ++w) {
      if (state.alive[w].size() > 1 &&
          (choice == state.alive.size() || state.alive[w].size() < state.alive[choice].size())) {
        choice = w;
      }
    }
    if (choice == state.alive.size()) {
      std::vector<std::uint32_t> reading;
      for (const std::vector<std::uint32_t>& alive : state.alive) reading.push_back(alive[0]);
      result_.readings.push_back(std::move(reading));
      if (static_cast<int>(result_.readings.size()) >= limits_.maxReadings) stopped_ = true;
      return;
    }
    ++result_.branchPoints;
    const std::vector<std::uint32_t> options = state.alive[choice];
    for (std::uint32_t k : options) {
      if (stopped_) return;
      if (++result_.tried > limits_.budget) {
        result_.limitReached = true;
        stopped_ = true;
        return;
      }
      State next = state;
      next.alive[choice] = {k};
      Expand(std::move(next));
    }
  }

  const CipherPuzzle& puzzle_;
  const SearchLimits& limits_;
  std::uint32_t used_ = 0;
  SearchResult result_;
  bool stopped_ = false;
};

}  // namespace

SearchResult SearchReadings(const CipherPuzzle& puzzle, const LetterMap& givens,
                            const SearchLimits& limits) {
  return Search(puzzle, limits).Run(givens);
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
