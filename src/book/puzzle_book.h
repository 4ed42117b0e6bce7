#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace glimwork {

inline constexpr int kPages = 25;
inline constexpr int kLinesPerPage = 6;
inline constexpr int kLineLength = 34;
inline constexpr int kLetters = 26;

// The one body of data the program edits. Pages, lines and letters are
// numbered from 1; index 0 of every array exists and is never used.
struct PuzzleBook {
  using PageLines = std::array<std::array<std::string, kLinesPerPage + 1>, kPages + 1>;

  PageLines SolutionLines;
  PageLines CipherLines;
  std::array<bool, kPages + 1> PageEdited{};

  std::array<std::string, kLetters + 1> PlainAlphabet;
  std::array<std::string, kLetters + 1> CipherKey;  // empty until the first cipher
  std::string BlankLine;
  std::string PageLabel;

  std::int16_t CurrentPage = 1;
  std::int16_t CurrentLine = 1;
  bool InsertMode = true;  // false: overwrite
};

// Gives a book its start values: every line blank, the plain alphabet, the
// page label, page 1. The cipher key and the edited marks are left alone.
void InitialiseBook(PuzzleBook& book);

// Whether byte c counts as a letter: only the capitals A to Z do.
inline bool IsLetter(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}

}  // namespace glimwork
