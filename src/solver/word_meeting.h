#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "solver/cipher_puzzle.h"

namespace glimwork {

// Which candidates of two words can stand side by side: those that read
// the letters of both one to one. Two candidates can where they give the
// cipher letters the words share the same plain letters, and share no
// other plain letter.
class WordMeeting {
 public:
  WordMeeting(const CipherPuzzle::Word& one, const CipherPuzzle::Word& other) {
    const std::uint32_t oneLetters = CipherLetters(one.cipher);
    const std::uint32_t otherLetters = CipherLetters(other.cipher);
    const std::uint32_t shared = oneLetters & otherLetters;
    one_ = SidesOf(one, shared);
    other_ = SidesOf(other, shared);
  }

  // Whether candidate k of the one and j of the other can.
  bool CanMeet(std::uint32_t k, std::uint32_t j) const {
    const Side& one = one_[k];
    const Side& other = other_[j];
    return one.sharedPlain == other.sharedPlain && (one.plain & other.plain) == one.sharedLetters;
  }

 private:
  // A candidate's plain letters, those it gives the shared cipher letters,
  // and those in the order of the cipher letters (five bits each: beyond
  // twelve shared letters the first shift out, which only lets more pairs
  // meet).
  struct Side {
    std::uint32_t plain = 0;
    std::uint32_t sharedLetters = 0;
    std::uint64_t sharedPlain = 0;
  };

  static std::uint32_t CipherLetters(std::string_view cipher) {
    std::uint32_t letters = 0;
    for (char c : cipher) {
      if (c != '\'') letters |= 1u << (c - 'A');
    }
    return letters;
  }

  static std::vector<Side> SidesOf(const CipherPuzzle::Word& word, std::uint32_t shared) {
    std::vector<Side> sides(word.count());
    for (std::size_t k = 0; k < word.count(); ++k) {
      const std::string_view plain = word.candidate(k);
      std::array<char, 26> plainOf{};
      for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == '\'') continue;
        sides[k].plain |= 1u << (plain[i] - 'A');
        if (shared & (1u << (word.cipher[i] - 'A'))) plainOf[word.cipher[i] - 'A'] = plain[i];
      }
      for (int c = 0; c < 26; ++c) {
        if (!(shared & (1u << c))) continue;
        sides[k].sharedLetters |= 1u << (plainOf[c] - 'A');
        sides[k].sharedPlain =
            sides[k].sharedPlain << 5 | static_cast<std::uint64_t>(plainOf[c] - 'A');
      }
    }
    return sides;
  }

  std::vector<Side> one_, other_;
};

}  // namespace glimwork
