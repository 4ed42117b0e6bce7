#pragma once

namespace glimwork {

struct App;

// The editor's picture: a framed page with the book name, the edit mode and
// the page number, six solution lines each above its cipher line, and the
// footer. Every routine sets the colours it writes in and hides the cursor.

void DrawFrame(App& app, int top, int left, int bottom, int right, int fg, int bg);
void DrawFrameAndFooter(App& app);
void ShowEditMode(App& app);
void ShowPageNumber(App& app);
void DrawPuzzleArea(App& app);
void DrawSolutionLines(App& app);
// Also blanks, in the book itself, every cipher line of the page that holds
// "--".
void DrawCipherLines(App& app);
void RedrawPage(App& app);
void RedrawScreen(App& app);

}  // namespace glimwork
