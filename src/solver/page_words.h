#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/puzzle_book.h"

namespace glimwork {

// One word of a page: its cipher, its solution, where it starts.
struct PageWord {
  std::string cipher;
  std::string plain;
  int line = 0;    // 1..6
  int column = 0;  // 1..34
};

// The words of a page, by the one rule that the word list follows too:
//  - a word is a run of capitals with single apostrophes between letters
//    (DON'T); every other character, a hyphen included, ends a word, and an
//    apostrophe at either end of a run is a quotation mark;
//  - a word ending in an apostrophe and one letter (CAT'S, IT'S) also reads
//    as a listed word followed by 'S;
//  - a line holding "--" is an attribution, never enciphered, and is left
//    out.
// The words are cut from the cipher lines; a page whose cipher keeps the
// non-letters of its solution in place gives each its solution word.
std::vector<PageWord> WordsOfPage(const PuzzleBook& book, int page);

// The runs of one line by the rule above, as (start, length) in the line.
std::vector<std::pair<std::size_t, std::size_t>> WordSpans(std::string_view line);

}  // namespace glimwork
