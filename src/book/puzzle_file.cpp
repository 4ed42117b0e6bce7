#include "book/puzzle_file.h"

#include <optional>

#include "book/fatal_failure.h"
#include "book/text_reader.h"

namespace glimwork {

namespace {

constexpr const char* kLineEnd = "\r\n";

template <typename Visit>
void ForEachLine(Visit&& visit) {
  for (int page = 1; page <= kPages; ++page) {
    for (int line = 1; line <= kLinesPerPage; ++line) visit(page, line);
  }
}

// A line read from a file, padded with blanks or cut to 34 characters. A
// line end left inside it becomes a blank: once saved it would end the line
// early, and the line after it would be swallowed at every save and load.
std::string FitLine(std::string line) {
  line.resize(kLineLength, ' ');
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

std::string PuzzleFileName(const std::string& fileStem) {
  return fileStem + ".DAT";
}

std::string TemplateLineOf(const std::string& cipherLine) {
  std::string blankForm(kLineLength, ' ');
  for (std::size_t c = 0; c < blankForm.size() && c < cipherLine.size(); ++c) {
    const auto ch = static_cast<unsigned char>(cipherLine[c]);
    blankForm[c] = IsLetter(ch) ? '_' : cipherLine[c];
  }
  return blankForm;
}

std::string PuzzleFileText(const PuzzleBook& book) {
  std::string text;
  text.reserve(450 * 36 + 6 * 5);
  ForEachLine([&](int p, int l) { text += book.SolutionLines[p][l] + kLineEnd; });
  ForEachLine([&](int p, int l) { text += book.CipherLines[p][l] + kLineEnd; });
  ForEachLine([&](int p, int l) { text += TemplateLineOf(book.CipherLines[p][l]) + kLineEnd; });
  // Six numbers that other tools expect after the forms; they never change.
  for (const char* number : {" 0 ", " 7 ", " 0 ", " 7 ", " 7 ", " 1 "}) {
    text += std::string(number) + kLineEnd;
  }
  return text;
}

void ReadPuzzleFile(std::string_view content, PuzzleBook& book) {
  TextReader reader(content);
  auto readInto = [&](PuzzleBook::PageLines& lines) {
    ForEachLine([&](int p, int l) {
      std::optional<std::string> line = reader.ReadLine();
      if (!line) Fail("Input past end of file");
      lines[p][l] = FitLine(std::move(*line));
    });
  };
  readInto(book.SolutionLines);
  readInto(book.CipherLines);
}

}  // namespace glimwork
