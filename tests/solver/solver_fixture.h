#pragma once

#include <string>
#include <vector>

#include "support/enciphered_book.h"

namespace glimwork::testing {

// A key in which each letter gives the next ("Z" gives "A").
inline const std::string kShiftKey = ShiftedKey(1);

// A book whose page 1 holds the lines enciphered with `key`, as the editor
// enciphers them; the other pages are blank.
inline PuzzleBook BookWithPage(const std::vector<std::string>& lines,
                               const std::string& key = kShiftKey) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "|") + line;
  PuzzleBook book = BlankBook();
  WritePage(book, 1, text, key);
  return book;
}

}  // namespace glimwork::testing
