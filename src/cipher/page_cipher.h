#pragma once

#include <array>
#include <string>

#include "book/puzzle_book.h"
#include "cipher/random_source.h"

namespace glimwork {

// A table of one-letter strings, entry i for letter i (1 = "A"); entry 0 is
// never used.
using LetterTable = std::array<std::string, kLetters + 1>;

// "A" to "Z": the letters a key is made for.
extern const LetterTable PlainAlphabet;

// Draws a fresh substitution key in which no letter stands for itself and
// enciphers the six solution lines of the page with it into the page's
// cipher lines; a line holding "--" keeps a blank cipher line. The page
// counts as unedited after. Returns the key.
LetterTable EncipherPage(PuzzleBook& book, int page, RandomGenerator& random, Clock& clock);

// Enciphers the six solution lines of the page with `key` into the page's
// cipher lines; a line holding "--" keeps a blank cipher line.
void EncipherPageWithKey(PuzzleBook& book, int page, const LetterTable& key);

// Blanks, in the book, every cipher line of the page that holds "--": an
// attribution is never enciphered, and a line read from a file may hold one.
void BlankAttributionCiphers(PuzzleBook& book, int page);

}  // namespace glimwork
