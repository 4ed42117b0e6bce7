#pragma once

#include <array>
#include <string>

namespace glimwork {

inline constexpr int kPages = 25;
inline constexpr int kLinesPerPage = 6;
inline constexpr int kLineLength = 34;
inline constexpr int kLetters = 26;

// The one body of data the program edits: its pages, each with six solution
// lines, six cipher lines and whether its cipher is current (PageEdited is
// false until the page's next change throws the cipher away). Pages and
// lines are numbered from 1; index 0 of every array exists and is never
// used.
struct PuzzleBook {
  using PageLines = std::array<std::array<std::string, kLinesPerPage + 1>, kPages + 1>;

  PageLines SolutionLines;
  PageLines CipherLines;
  std::array<bool, kPages + 1> PageEdited{};
};

// 34 blanks: the empty line, which every line of a new book holds.
inline const std::string BlankLine(kLineLength, ' ');

// Gives a book its start values: every line blank. The edited marks are
// left alone.
void InitialiseBook(PuzzleBook& book);

// Whether byte c counts as a letter: only the capitals A to Z do.
inline bool IsLetter(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}

}  // namespace glimwork
