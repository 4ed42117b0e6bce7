#pragma once

#include <string>
#include <vector>

#include "book/puzzle_book.h"
#include "cipher/page_cipher.h"

namespace glimwork::testing {

// Twenty-five ordinary sayings, one a page, lines split at "|"; a line
// starting with "--" is an attribution.
inline const std::vector<std::string>& Sayings() {
  static const std::vector<std::string> sayings = {
      "A STITCH IN TIME SAVES NINE.|-- PROVERB",
      "WHERE THERE IS A WILL, THERE IS|A WAY.|-- PROVERB",
      "ALL THAT GLITTERS IS NOT GOLD.",
      "THE EARLY BIRD CATCHES THE WORM,|BUT THE SECOND MOUSE GETS THE|CHEESE.",
      "DON'T COUNT YOUR CHICKENS BEFORE|THEY HATCH.",
      "PEOPLE WHO LIVE IN GLASS HOUSES|SHOULD NOT THROW STONES.",
      "A JOURNEY OF A THOUSAND MILES|BEGINS WITH A SINGLE STEP.",
      "WHEN IN ROME, DO AS THE ROMANS DO.",
      "THE PEN IS MIGHTIER THAN THE|SWORD.",
      "YOU CAN LEAD A HORSE TO WATER,|BUT YOU CAN'T MAKE IT DRINK.",
      "ACTIONS SPEAK LOUDER THAN WORDS.",
      "BEAUTY IS IN THE EYE OF THE|BEHOLDER.",
      "NECESSITY IS THE MOTHER OF|INVENTION.",
      "DON'T PUT ALL YOUR EGGS IN ONE|BASKET.",
      "THE GRASS IS ALWAYS GREENER ON|THE OTHER SIDE OF THE FENCE.",
      "TWO WRONGS DON'T MAKE A RIGHT.",
      "A PICTURE IS WORTH A THOUSAND|WORDS.",
      "FORTUNE FAVORS THE BOLD, AND|PATIENCE REWARDS THE WISE.",
      "IF AT FIRST YOU DON'T SUCCEED,|TRY, TRY AGAIN.",
      "BETTER LATE THAN NEVER, BUT|BETTER STILL NEVER LATE.",
      "THE SQUEAKY WHEEL GETS THE GREASE.",
      "EVERY CLOUD HAS A SILVER LINING,|AND EVERY DOG HAS ITS DAY.",
      "A WATCHED POT NEVER BOILS, AND A|ROLLING STONE GATHERS NO MOSS.",
      "HONESTY IS THE BEST POLICY WHEN|THERE IS MONEY IN IT.",
      "KNOWLEDGE IS POWER, BUT|ENTHUSIASM PULLS THE SWITCH.",
  };
  return sayings;
}

// The key that moves each letter `shift` places on (1..25): a key in which
// no letter stands for itself.
inline std::string ShiftedKey(int shift) {
  std::string key;
  for (int i = 0; i < 26; ++i) key += static_cast<char>('A' + (i + shift) % 26);
  return key;
}

// Writes `text` (lines split at "|") on a page of the book, enciphered
// with `key` as the editor does: attribution lines keep a blank cipher.
inline void WritePage(PuzzleBook& book, int page, const std::string& text, const std::string& key) {
  std::size_t start = 0;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    std::string solution;
    if (start <= text.size()) {
      std::size_t end = text.find('|', start);
      if (end == std::string::npos) end = text.size();
      solution = text.substr(start, end - start);
      start = end + 1;
    }
    solution.resize(kLineLength, ' ');
    book.SolutionLines[page][line] = solution;
  }
  LetterTable table;
  for (int i = 1; i <= kLetters; ++i) table[i] = std::string(1, key[i - 1]);
  EncipherPageWithKey(book, page, table);
}

// A book of blank pages.
inline PuzzleBook BlankBook() {
  PuzzleBook book;
  for (int page = 1; page <= kPages; ++page) WritePage(book, page, "", ShiftedKey(1));
  return book;
}

// A full book of the sayings, each page with a key of its own.
inline PuzzleBook SayingsBook() {
  PuzzleBook book = BlankBook();
  for (int page = 1; page <= kPages; ++page) {
    WritePage(book, page, Sayings()[page - 1], ShiftedKey(page));
  }
  return book;
}

}  // namespace glimwork::testing
