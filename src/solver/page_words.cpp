/*
 * Cuts the cipher lines of a page into words and pairs each with the text at the same place in the
 * solution line, skipping attributions.
 */
#include "solver/page_words.h"

#include "cipher/page_cipher_check.h"

namespace glimwork {

namespace {

bool LetterAt(std::string_view line, std::size_t i) {
  return i < line.size() && IsLetter(static_cast<unsigned char>(line[i]));
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> WordSpans(std::string_view line) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t i = 0;
  while (i < line.size()) {
    if (!LetterAt(line, i)) {
      ++i;
      continue;
    }
    // An apostrophe is taken only between two letters: DON'T gives (0, 5), while 'TIS gives (1, 3)
    // and DOGS' gives (0, 4).
    const std::size_t start = i;
    while (LetterAt(line, i) || (i < line.size() && line[i] == '\'' && LetterAt(line, i + 1))) ++i;
    spans.emplace_back(start, i - start);
  }
  return spans;
}

std::vector<PageWord> WordsOfPage(const PuzzleBook& book, int page) {
  std::vector<PageWord> words;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    const std::string& solution = book.SolutionLines[page][line];
    const std::string& cipher = book.CipherLines[page][line];
    if (IsAttribution(solution)) continue;
    for (const auto& [start, length] : WordSpans(cipher)) {
      PageWord word;
      word.cipher = cipher.substr(start, length);
      // substr throws when it starts past the end, so a solution line that stops earlier gives an
      // empty word; one that stops inside gives a shorter word.
      word.plain = start < solution.size() ? solution.substr(start, length) : std::string();
      word.line = line;
      word.column = static_cast<int>(start) + 1;
      words.push_back(std::move(word));
    }
  }
  return words;
}

}  // namespace glimwork
