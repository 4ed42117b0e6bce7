/*
 * Paints the editor's screen from the layout, colours, book and edit state held in App.
 * RedrawScreen draws the frame and then the puzzle area; RedrawPage repaints only the text lines
 * and the page number, relying on a frame that already stands. The frame's edges are plain blanks,
 * so the file name, mode and page number must be written after them.
 */
#include "editor/painting.h"

#include <string>
#include <string_view>

#include "cipher/page_cipher.h"
#include "editor/app.h"
#include "editor/frame_notice.h"

namespace glimwork {

namespace {

constexpr char kBar = static_cast<char>(179);
// What the page number follows on the frame's bottom edge.
constexpr std::string_view PageLabel = "Page";

// A line as it is drawn between its bars: never wider than the 34 columns,
// whatever length the line has.
std::string Framed(const std::string& line) {
  std::string text(1, kBar);
  text += line.substr(0, kLineLength);
  // The size counts the left bar: with 34 columns a 5-letter line gets 29 blanks, 36 characters
  // with both bars. The fixed width lets a short line cover a longer one drawn before.
  text.resize(kLineLength + 1, ' ');
  return text + kBar;
}

}  // namespace

void DrawFrame(const App& app, int top, int left, int bottom, int right, int fg, int bg) {
  Console& console = app.console;
  console.SetColours(fg, bg);
  // Both end columns count: left 1 and right 40 give 40 blanks.
  const std::string edge(right - left + 1, ' ');
  console.MoveCursor(top, left, false);
  console.WriteText(edge);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    console.MoveCursor(row, left, false);
    console.WriteText(" ");
    console.MoveCursor(row, right, false);
    console.WriteText(" ");
  }
  console.MoveCursor(bottom, left, false);
  console.WriteText(edge);
}

void DrawFrameAndFooter(const App& app) {
  const ScreenLayout& layout = app.layout;
  const ColourScheme& colours = app.colours;
  Console& console = app.console;
  // The help page empties the spare rows while it shows, so the layout's own are set again before
  // drawing.
  console.SetSpareRows(layout.SpareRows());
  DrawFrame(app, layout.OriginRow, layout.OriginCol, layout.FrameBottomRow, layout.FrameRightCol,
            colours.BorderFg, colours.BorderBg);
  console.SetColours(7, 0);
  console.MoveCursor(25, layout.OriginCol + 1, false);
  console.WriteText("F1 = Help");
  console.MoveCursor(25, layout.FrameRightCol - 10, false);
  console.WriteText("Esc = Quit");
  // With its own length as width the name is neither cut nor padded. The mode comes after it and
  // wins where a long name reaches its columns.
  WriteOnTopEdge(app, app.FileStem, static_cast<int>(app.FileStem.size()));
  ShowEditMode(app);
  ShowPageNumber(app);
}

void ShowEditMode(const App& app) {
  app.console.SetColours(app.colours.BorderFg, app.colours.BorderBg);
  app.console.MoveCursor(app.layout.OriginRow, app.layout.FrameRightCol - 9, false);
  // Both words take nine columns, so either fully covers the other, ending just before the right
  // corner.
  app.console.WriteText(app.edit.InsertMode ? "Insert   " : "Overwrite");
}

void ShowPageNumber(const App& app) {
  app.console.SetColours(app.colours.BorderFg, app.colours.BorderBg);
  app.console.MoveCursor(app.layout.FrameBottomRow, app.layout.OriginCol + 16, false);
  app.console.WriteText(PageLabel);
  app.console.WriteNumber(app.edit.CurrentPage);
}

void DrawPuzzleArea(App& app) {
  const ScreenLayout& layout = app.layout;
  app.console.SetColours(0, app.colours.PuzzleBg);
  const std::string blanks(layout.FrameRightCol - layout.OriginCol - 1, ' ');
  for (int row = layout.OriginRow + 1; row <= layout.OriginRow + 20; ++row) {
    app.console.MoveCursor(row, layout.OriginCol + 1, false);
    app.console.WriteText(blanks);
  }
  // The blanks must come first, as they would wipe the text lines.
  DrawCipherLines(app);
  DrawSolutionLines(app);
}

void DrawSolutionLines(const App& app) {
  const ScreenLayout& layout = app.layout;
  const PuzzleBook& book = app.book;
  for (int i = 1; i <= kLinesPerPage; ++i) {
    app.console.SetColours(app.colours.SolutionFg, app.colours.PuzzleBg);
    // The column is one less than the text's, to leave room for the left bar. A first row of 3 and
    // a step of 2 put solution lines on rows 3, 5, 7 and cipher lines on 4, 6, 8.
    app.console.MoveCursor(layout.FirstTextRow + (i - 1) * layout.RowStep, layout.FirstTextCol - 1,
                           false);
    app.console.WriteText(Framed(book.SolutionLines[app.edit.CurrentPage][i]));
  }
}

// More than painting: the book's current page goes through BlankAttributionCiphers first, so App
// cannot be const here. PaintCipherLines shows the stored lines without that step.
void DrawCipherLines(App& app) {
  BlankAttributionCiphers(app.book, app.edit.CurrentPage);
  PaintCipherLines(app);
}

void PaintCipherLines(const App& app) {
  const ScreenLayout& layout = app.layout;
  const PuzzleBook& book = app.book;
  for (int i = 1; i <= kLinesPerPage; ++i) {
    app.console.SetColours(app.colours.CipherFg, app.colours.PuzzleBg);
    app.console.MoveCursor(layout.FirstTextRow + 1 + (i - 1) * layout.RowStep,
                           layout.FirstTextCol - 1, false);
    app.console.WriteText(Framed(book.CipherLines[app.edit.CurrentPage][i]));
  }
}

void RedrawPage(App& app) {
  DrawCipherLines(app);
  DrawSolutionLines(app);
  ShowPageNumber(app);
}

void RedrawScreen(App& app) {
  DrawFrameAndFooter(app);
  DrawPuzzleArea(app);
}

}  // namespace glimwork
