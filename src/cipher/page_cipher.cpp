#include "cipher/page_cipher.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "cipher/page_cipher_check.h"

namespace glimwork {

namespace {

LetterTable MakePlainAlphabet() {
  LetterTable alphabet;
  for (int i = 1; i <= kLetters; ++i) alphabet[i] = std::string(1, static_cast<char>(64 + i));
  return alphabet;
}

// One draw: r in 1..26, each equally likely, from x in [0, 1).
char DrawLetter(RandomGenerator& random) {
  const auto r = static_cast<std::int16_t>(std::floor(26.0 * random.Next()) + 1);
  return static_cast<char>(64 + r);
}

// One attempt at a key. Returns false when it had to be abandoned: the only
// letter left for "Z" was "Z" itself.
bool TryToMakeKey(LetterTable& key, RandomGenerator& random, Clock& clock) {
  std::string usedLetters;
  // Seeding every attempt mixes a new clock reading into the running state,
  // so a restarted attempt never replays the draws that failed.
  random.Seed(clock.TimeOfDay());
  for (int i = 1; i <= kLetters; ++i) {
    for (;;) {
      const char candidate = DrawLetter(random);
      if (i == kLetters && usedLetters.find('Z') == std::string::npos) return false;
      if (PlainAlphabet[i] == std::string(1, candidate)) continue;
      if (usedLetters.find(candidate) != std::string::npos) continue;
      usedLetters.push_back(candidate);
      key[i] = std::string(1, candidate);
      break;
    }
  }
  return true;
}

std::string Encipher(const std::string& solution, const LetterTable& key) {
  std::string cipher;
  for (int column = 1; column <= kLineLength; ++column) {
    if (column > static_cast<int>(solution.size())) break;
    const auto c = static_cast<unsigned char>(solution[column - 1]);
    cipher += IsLetter(c) ? key[c - 64] : std::string(1, static_cast<char>(c));
  }
  return cipher;
}

}  // namespace

const LetterTable PlainAlphabet = MakePlainAlphabet();

LetterTable EncipherPage(PuzzleBook& book, int page, RandomGenerator& random, Clock& clock) {
  book.PageEdited[page] = false;
  LetterTable key;
  while (!TryToMakeKey(key, random, clock)) {
  }
  EncipherPageWithKey(book, page, key);
  return key;
}

void EncipherPageWithKey(PuzzleBook& book, int page, const LetterTable& key) {
  for (int line = 1; line <= kLinesPerPage; ++line) {
    book.CipherLines[page][line] = Encipher(book.SolutionLines[page][line], key);
  }
  BlankAttributionCiphers(book, page);
}

void BlankAttributionCiphers(PuzzleBook& book, int page) {
  for (int line = 1; line <= kLinesPerPage; ++line) {
    std::string& cipher = book.CipherLines[page][line];
    if (IsAttributionLine(cipher)) cipher = BlankLine;
  }
}

}  // namespace glimwork
