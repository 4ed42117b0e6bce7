#pragma once

#include <array>
#include <string>
#include <vector>

#include "book/puzzle_book.h"

namespace glimwork {

enum class CipherState {
  Empty,       // all six solution lines blank
  NoCipher,    // text, but every cipher line blank
  Enciphered,  // the cipher lines are a sound encipherment of the text
  Broken,      // cipher lines that do not encipher the text soundly
};

struct PageCipherCheck {
  CipherState state = CipherState::Empty;
  // What is wrong and where, one short text each; empty unless Broken.
  std::vector<std::string> problems;
  // The key as the page shows it: key[i] is the cipher letter of plain
  // letter i (1 = "A"), or 0 where the letter does not occur in the text.
  std::array<char, kLetters + 1> key{};
};

// Whether a line holds "--": the editor keeps the cipher line of such a
// solution line blank, and blanks a cipher line that holds one.
bool IsAttributionLine(const std::string& solutionLine);

// Whether a solution line is an attribution, printed in clear under its
// puzzle: after its leading blanks it starts with "--" ("-- MARK TWAIN").
// Any other line whose cipher "--" blanked is part of the quotation, and
// printing it in clear would give the answer away.
bool IsAttribution(const std::string& solutionLine);

// Whether the page's cipher lines are the text enciphered by one key in
// which no letter stands for itself: non-letters kept in their places, each
// letter enciphered the same way throughout, no two letters sharing a cipher
// letter, and attribution lines left blank. A line of the quotation that
// holds "--" with its cipher blank makes the page broken.
PageCipherCheck CheckPageCipher(const PuzzleBook& book, int page);

// The state as a short lower-case text: "empty", "no cipher", "enciphered",
// "broken".
const char* CipherStateName(CipherState state);

}  // namespace glimwork
