#include "solver/near_readings.h"

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace glimwork {

namespace {

// A change of plain letters: each letter's new letter ('A' + n).
using LetterChange = std::array<char, 26>;

LetterChange NoChange() {
  LetterChange change;
  std::iota(change.begin(), change.end(), 'A');
  return change;
}

// The change that gives the letters of one plain word those of the other
// and back; none where a letter would go two ways.
std::optional<LetterChange> Exchange(const std::string& one, const std::string& other) {
  LetterChange change = NoChange();
  std::array<bool, 26> set{};
  const auto send = [&](char from, char to) {
    if (from == '\'' || to == '\'') return from == to;
    char& slot = change[from - 'A'];
    if (set[from - 'A']) return slot == to;
    set[from - 'A'] = true;
    slot = to;
    return true;
  };
  for (std::size_t i = 0; i < one.size(); ++i) {
    if (!send(one[i], other[i]) || !send(other[i], one[i])) return std::nullopt;
  }
  return change;
}

}  // namespace

std::optional<NearReading> BestNearReading(const CipherPuzzle& puzzle, const ReadingScorer& scorer,
                                           const LetterMap& text, const LetterMap& givens) {
  std::vector<LetterChange> changes;
  std::uint32_t used = 0;
  for (char plain : text) {
    if (plain) used |= 1u << (plain - 'A');
  }
  for (int p = 0; p < 26; ++p) {
    for (int q = p + 1; q < 26; ++q) {
      // A swap with a letter the text does not use reads a new letter.
      if (!(used & (1u << p)) && !(used & (1u << q))) continue;
      LetterChange change = NoChange();
      std::swap(change[p], change[q]);
      changes.push_back(change);
    }
  }
  std::vector<std::string> plains;
  for (const CipherPuzzle::Word& word : puzzle.words) {
    std::string plain = word.cipher;
    for (char& c : plain) {
      if (c != '\'') c = text[c - 'A'];
    }
    plains.push_back(std::move(plain));
  }
  for (std::size_t i = 0; i < plains.size(); ++i) {
    for (std::size_t j = i + 1; j < plains.size(); ++j) {
      if (plains[i].size() != plains[j].size()) continue;
      if (const std::optional<LetterChange> change = Exchange(plains[i], plains[j])) {
        changes.push_back(*change);
      }
    }
  }
  std::optional<NearReading> best;
  for (const LetterChange& change : changes) {
    LetterMap map{};
    bool keepsGivens = true;
    for (int c = 0; c < 26; ++c) {
      if (!text[c]) continue;
      map[c] = change[text[c] - 'A'];
      keepsGivens = keepsGivens && (!givens[c] || givens[c] == map[c]);
    }
    if (!keepsGivens || map == text) continue;
    const double score = scorer.ScoreOfMap(map);
    if (score != kNoScore && (!best || score > best->score)) best = NearReading{map, score};
  }
  return best;
}

}  // namespace glimwork
