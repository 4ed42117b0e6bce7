/*
 * Turns the chosen pages of a book into puzzles ready for printing, in the order of the choice.
 * Each page's cipher is checked first; the result decides whether the page becomes a puzzle, is
 * left out with a warning, or is passed over silently.
 */
#include "glimbook/printable_puzzles.h"

#include "cipher/page_cipher.h"
#include "cipher/page_cipher_check.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

// The letters A to Z as one string, from the table the cipher draws keys on.
std::string PlainLetters() {
  // The alphabet and key tables are read from 1 to kLetters; index 0 is not a letter.
  std::string alphabet;
  for (int i = 1; i <= kLetters; ++i) alphabet += PlainAlphabet[i];
  return alphabet;
}

// Same order as PlainLetters, so equal positions in the two strings belong together. The dash for
// an unused letter keeps later ones from sliding left.
std::string CipherAlphabet(const PageCipherCheck& check) {
  std::string alphabet;
  for (int i = 1; i <= kLetters; ++i) alphabet += check.key[i] == 0 ? '-' : check.key[i];
  return alphabet;
}

}  // namespace

std::vector<PrintablePuzzle> PrintablePuzzles(const PuzzleBook& book, const PageChoice& pages,
                                              CommandStreams& streams) {
  std::vector<PrintablePuzzle> puzzles;
  bool anyText = false;
  for (int page : pages.pages) {
    const PageCipherCheck check = CheckPageCipher(book, page);
    const std::string named = "page " + std::to_string(page);
    // Remembers text on pages that are left out too, so that the failure below can tell empty
    // pages from unsound ciphers.
    anyText = anyText || check.state != CipherState::Empty;
    switch (check.state) {
      case CipherState::Empty:
        break;
      case CipherState::NoCipher:
        Warn(streams, named + " has no cipher (press F10 in glimwork); left out");
        break;
      case CipherState::Broken:
        // Relies on a broken cipher coming with at least one problem, since front() needs one.
        Warn(streams, named + " has a broken cipher (" + check.problems.front() + "); left out");
        break;
      case CipherState::Enciphered:
        puzzles.push_back(
            {page, PuzzleOfPage(book, page), PlainLetters(), CipherAlphabet(check), std::nullopt});
        break;
    }
  }
  if (puzzles.empty() && !anyText) {
    throw CommandFailure(pages.chosen ? "no page to print: the chosen pages are empty"
                                      : "no page to print: the book is empty");
  }
  if (puzzles.empty()) throw CommandFailure("no page to print: none holds a sound cipher");
  return puzzles;
}

}  // namespace glimwork::glimbook
