#include <cstdio>
#include <ostream>

#include "cipher/page_cipher_check.h"
#include "glimbook/book_argument.h"
#include "glimbook/book_loading.h"
#include "glimbook/commands.h"
#include "glimbook/display_text.h"
#include "glimbook/option_parser.h"
#include "glimbook/page_text.h"

namespace glimwork::glimbook {

namespace {

constexpr std::size_t kStartShown = 24;

// The first line with text on the page, cut after a whole word when long.
std::string StartOfText(const PuzzleBook& book, int page) {
  for (int line = 1; line <= kLinesPerPage; ++line) {
    std::string text = TrimmedLine(book.SolutionLines[page][line]);
    text.erase(0, text.find_first_not_of(' '));
    if (text.empty()) continue;
    if (text.size() > kStartShown) {
      const std::size_t blank = text.rfind(' ', kStartShown);
      text = TrimmedLine(text.substr(0, blank == std::string::npos ? kStartShown : blank)) + "...";
    }
    return DisplayText(text);
  }
  return {};
}

}  // namespace

int RunList(const std::vector<std::string>& arguments, CommandStreams& streams) {
  const ParsedArguments parsed = ParseArguments(arguments, {});
  const BookLocation location = LocateBook(parsed.Operands(1, 1, "BOOK").front());
  const PuzzleBook book = LoadBook(location);
  for (int page = 1; page <= kPages; ++page) {
    const PageCipherCheck check = CheckPageCipher(book, page);
    if (check.state == CipherState::Empty) continue;
    char row[64];
    std::snprintf(row, sizeof row, "%2d  %-10s  %3d letters  ", page, CipherStateName(check.state),
                  LettersToSolve(book, page));
    streams.out << row << StartOfText(book, page) << '\n';
    // What makes a page broken, as check says it: a line of the quotation
    // that "--" blanked is not visible in the start of the text.
    if (check.state == CipherState::Broken) {
      streams.out << "    broken: " << DisplayText(check.problems.front()) << '\n';
    }
  }
  return 0;
}

}  // namespace glimwork::glimbook
