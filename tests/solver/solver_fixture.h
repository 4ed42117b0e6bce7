#pragma once

#include <string>
#include <vector>

#include "book/puzzle_book.h"

namespace glimwork::testing {

// A key in which each letter gives the next ("Z" gives "A"): no letter
// stands for itself.
inline const std::string kShiftKey = "BCDEFGHIJKLMNOPQRSTUVWXYZA";

inline std::string Enciphered(const std::string& line, const std::string& key) {
  std::string cipher = line;
  for (char& c : cipher) {
    if (IsLetter(static_cast<unsigned char>(c))) c = key[c - 'A'];
  }
  return cipher;
}

// A book whose page 1 holds the lines enciphered with `key`; lines holding
// "--" keep a blank cipher line, as the editor keeps them.
inline PuzzleBook BookWithPage(const std::vector<std::string>& lines,
                               const std::string& key = kShiftKey) {
  PuzzleBook book;
  for (int page = 1; page <= kPages; ++page) {
    for (int line = 1; line <= kLinesPerPage; ++line) {
      book.SolutionLines[page][line] = std::string(kLineLength, ' ');
      book.CipherLines[page][line] = std::string(kLineLength, ' ');
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string solution = lines[i];
    solution.resize(kLineLength, ' ');
    book.SolutionLines[1][i + 1] = solution;
    if (solution.find("--") == std::string::npos) {
      book.CipherLines[1][i + 1] = Enciphered(solution, key);
    }
  }
  return book;
}

}  // namespace glimwork::testing
