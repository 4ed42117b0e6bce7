#pragma once

namespace glimwork::glimbook {

// The smallest type a sheet uses: cipher letters below this size are no
// longer a puzzle anyone can solve on paper.
inline constexpr double kSmallestCipherSize = 5.5;
inline constexpr double kSmallestTextSize = 5.5;
inline constexpr double kLargestCipherSize = 18;

// The sizes of everything on a sheet of the paper, in points: margins and
// type scaled to the sheet, so that a small paper gets small margins and
// type rather than lines run off it.
struct SheetMeasures {
  double width = 0;
  double height = 0;
  double margin = 0;   // all round; the sheet number sits in the bottom one
  double left = 0;     // where the 34 columns begin
  double advance = 0;  // of one cipher character
  double cipherSize = 0;
  double scale = 1;  // of all other type and gaps, 1 on A5 and larger
  double title = 0, instruction = 0, heading = 0, attribution = 0, clue = 0;
  double answersHeading = 0, answerHeading = 0, answer = 0, footer = 0, gridLetter = 0;

  double top() const { return margin; }
  double bottom() const { return height - margin; }
  double right() const;  // where the 34 columns end
  double linePitch() const { return 3.4 * cipherSize; }
  double markDepth() const { return 2.3 * cipherSize; }  // from a line's top to its mark
  double headingDepth() const { return 1.85 * heading; }
  double attributionPitch() const { return 1.45 * attribution; }
  double cluePitch() const { return 1.6 * clue; }
  double answerPitch() const { return 1.3 * answer; }
  double box() const;  // the side of a box of the key grid
  double gridHeight() const { return 1.3 * gridLetter + box() + 0.4 * heading; }
  double gap() const { return 18 * scale; }  // under each puzzle and answer

  double PuzzleHeight(int lines, int attributions, bool clue, bool grid) const;
  double AnswerHeight(int lines) const;
};

// The measures for a sheet of the given size, for a typeface whose
// characters are `advancePerPoint` wide per point of size. `shrink` (at
// most 1) makes the cipher smaller than the width allows, to fit more
// puzzles to a sheet, never below the smallest size.
SheetMeasures MeasuresFor(double width, double height, double advancePerPoint, double shrink = 1);

// Whether the sheet holds the widest and tallest puzzle a page can make in
// type no smaller than the smallest sizes.
bool IsLegibleSheet(double width, double height, double advancePerPoint);

}  // namespace glimwork::glimbook
