/*
 * Turns a paper size and a typeface's width into the sizes of everything on a sheet. MeasuresFor
 * works inwards: the margin leaves the room, the room limits the cipher size, and that limit sets
 * the scale of the other type. The height sums read those fields, so they count only on measures
 * that MeasuresFor has filled.
 */
#include "glimbook/sheet_measures.h"

#include <algorithm>

#include "book/puzzle_book.h"

namespace glimwork::glimbook {

namespace {

constexpr double kLargestMargin = 54;  // three quarters of an inch
constexpr double kMarginOfShortSide = 0.09;

double CipherWidthFor(double points, double advancePerPoint) {
  return points * advancePerPoint * kLineLength;
}

}  // namespace

double SheetMeasures::right() const {
  return left + advance * kLineLength;
}

double SheetMeasures::box() const {
  return advance * kLineLength / kLetters;
}

double SheetMeasures::PuzzleHeight(int lines, int attributions, bool clue, bool grid) const {
  return headingDepth() + linePitch() * lines + attributionPitch() * attributions +
         (clue ? cluePitch() : 0) + (grid ? gridHeight() : 0) + gap();
}

double SheetMeasures::AnswerHeight(int lines) const {
  return 1.6 * answerHeading + answerPitch() * (lines + 2) + 0.3 * answer + gap();
}

SheetMeasures MeasuresFor(double width, double height, double advancePerPoint, double shrink) {
  SheetMeasures m;
  m.width = width;
  m.height = height;
  m.margin = std::min(kLargestMargin, kMarginOfShortSide * std::min(width, height));
  const double room = width - 2 * m.margin;
  // A line's width grows in proportion to its type size, so one division finds the size that just
  // fills the room. With an advance of 0.6, 344 points of room give 344 / (0.6 * 34), about 16.9;
  // 504 points give 24.7, which is then cut to 18.
  const double fitting =
      kLargestCipherSize * room / CipherWidthFor(kLargestCipherSize, advancePerPoint);
  const double widest = std::min(kLargestCipherSize, fitting);
  // Shrinking stops at 5.5: 18 * 0.2 is 3.6 and comes out as 5.5. Where the paper allows only 4,
  // the result stays 4, as a larger size would run into the margins.
  m.cipherSize = std::max(std::min(widest, kSmallestCipherSize), widest * std::min(shrink, 1.0));
  m.advance = m.cipherSize * advancePerPoint;
  m.left = (width - m.advance * kLineLength) / 2;
  // Type and gaps follow the cipher's size at its widest: a puzzle shrunk
  // to fill sheets keeps its headings.
  m.scale = widest / kLargestCipherSize;
  const auto type = [&](double points) { return std::max(points * m.scale, kSmallestTextSize); };
  m.title = type(22);
  m.instruction = type(10);
  m.heading = type(13);
  m.attribution = type(11);
  m.clue = type(10);
  m.answersHeading = type(18);
  m.answerHeading = type(11);
  m.answer = type(10);
  m.gridLetter = type(9);
  m.footer = std::max(9 * m.scale, 5.0);
  return m;
}

bool IsLegibleSheet(double width, double height, double advancePerPoint) {
  const SheetMeasures m = MeasuresFor(width, height, advancePerPoint);
  const double tallest =
      m.PuzzleHeight(kLinesPerPage - 1, 1, true, true) + m.headingDepth();  // a title above it
  // At the fitting size left equals the margin but for rounding, which the one per cent absorbs.
  return m.cipherSize >= kSmallestCipherSize && m.left >= m.margin * 0.99 &&
         tallest <= m.bottom() - m.top();
}

}  // namespace glimwork::glimbook
