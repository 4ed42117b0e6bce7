#include "hardcopy/printed_lines.h"

namespace glimwork {

namespace {

// ESC/P: ESC W 1 and ESC W 0 switch double width on and off.
const std::string kWidthOn = "\x1bW1";
const std::string kWidthOff = "\x1bW0";

std::string Border(PrintSize size) {
  return std::string(size == PrintSize::Normal ? 77 : 40, '*');
}

std::string FramedBlank(PrintSize size) {
  std::string blank(size == PrintSize::Normal ? 77 : 40, ' ');
  blank.front() = blank.back() = '*';
  return blank;
}

// Normal size prints positions 1 to 34 of the line, each followed by a
// blank; a position the line lacks takes one blank, not two characters.
std::string TextLine(PrintSize size, const std::string& line) {
  if (size == PrintSize::DoubleWide) return "*  " + line + "  *";
  std::string text = "*    ";
  for (std::size_t position = 0; position < kLineLength; ++position) {
    if (position < line.size()) text += line[position];
    text += ' ';
  }
  return text + "   *";
}

}  // namespace

std::vector<std::string> HardcopyLines(const PuzzleBook& book, int page, PrintSelection selection,
                                       PrintSize size) {
  const bool doubleWide = size == PrintSize::DoubleWide;
  const bool single = selection != PrintSelection::SolutionAndCipher;
  const bool withSolution = selection != PrintSelection::CipherOnly;
  const bool withCipher = selection != PrintSelection::SolutionOnly;

  std::vector<std::string> lines;
  lines.push_back(doubleWide ? kWidthOn : Border(size));
  if (doubleWide) lines.push_back(Border(size));
  for (int i = 1; i <= kLinesPerPage; ++i) {
    lines.push_back(FramedBlank(size));
    if (single) lines.push_back(FramedBlank(size));
    if (withSolution) lines.push_back(TextLine(size, book.SolutionLines[page][i]));
    if (withCipher) lines.push_back(TextLine(size, book.CipherLines[page][i]));
  }
  lines.push_back(FramedBlank(size));
  if (single) lines.push_back(FramedBlank(size));
  lines.push_back(Border(size));
  lines.insert(lines.end(), 3, std::string());
  if (doubleWide) lines.push_back(kWidthOff);
  return lines;
}

}  // namespace glimwork
