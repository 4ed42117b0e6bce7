#pragma once

namespace glimwork {

struct App;

// The editor's picture: a framed page with the book name, the edit mode and
// the page number, six solution lines each above its cipher line, and the
// footer. Every routine sets the colours it writes in and hides the cursor.
// Painting only reads the program's state; the one change to the book that
// goes with it, the "--" rule, is made by DrawCipherLines and the routines
// that call it before they paint.

void DrawFrame(const App& app, int top, int left, int bottom, int right, int fg, int bg);
void DrawFrameAndFooter(const App& app);
void ShowEditMode(const App& app);
void ShowPageNumber(const App& app);
void DrawPuzzleArea(App& app);
void DrawSolutionLines(const App& app);
// Blanks, in the book itself, every cipher line of the current page that
// holds "--", then paints the page's cipher lines.
void DrawCipherLines(App& app);
// Paints the six cipher lines of the current page as they stand.
void PaintCipherLines(const App& app);
void RedrawPage(App& app);
void RedrawScreen(App& app);

}  // namespace glimwork
