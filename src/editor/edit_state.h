#pragma once

#include <cstdint>

#include "cipher/page_cipher.h"

namespace glimwork {

// Where the editing stands: the page and line being edited, the cursor on
// the screen, the typing mode and the key F10 made last. None of it belongs
// to the book, and none of it is saved.
struct EditState {
  std::int16_t CurrentPage = 1;
  std::int16_t CurrentLine = 1;
  bool InsertMode = true;  // false: overwrite

  // The key made last, for whichever page; empty until the first cipher.
  LetterTable CipherKey;

  // The edit cursor, owned by the key loop.
  std::int16_t CursorRow = 0;
  std::int16_t CursorCol = 0;
};

}  // namespace glimwork
