#include "editor/editing_commands.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "editor/app.h"
#include "editor/painting.h"

namespace glimwork {

namespace {

std::string& LineUnderCursor(App& app) {
  return app.book.SolutionLines[app.edit.CurrentPage][app.edit.CurrentLine];
}

// The character position under the cursor, 0-based: 0 .. 33.
int Position(const App& app) {
  return app.CursorCol - app.layout.FirstTextCol;
}

void ClearCipherLines(App& app) {
  PuzzleBook& book = app.book;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    book.CipherLines[app.edit.CurrentPage][line] = book.BlankLine;
  }
  DrawCipherLines(app);
}

void ClearSolutionLines(App& app) {
  PuzzleBook& book = app.book;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    book.SolutionLines[app.edit.CurrentPage][line] = book.BlankLine;
  }
  DrawSolutionLines(app);
}

// What every editing key does first: the first change to a page since its
// cipher was made throws the cipher away.
void BeforeEditing(App& app) {
  if (!app.book.PageEdited[app.book.CurrentPage]) ClearCipherLines(app);
  app.console.SetColours(app.colours.SolutionFg, app.colours.PuzzleBg);
}

void MarkPageEdited(App& app) {
  app.book.PageEdited[app.book.CurrentPage] = true;
}

void RepaintLine(App& app) {
  app.console.SetColours(app.colours.SolutionFg, app.colours.PuzzleBg);
  app.console.MoveCursor(app.CursorRow, app.layout.FirstTextCol, false);
  app.console.WriteText(LineUnderCursor(app));
}

void GoToFirstLine(App& app) {
  GoToLine(app, 1);
  app.CursorCol = app.layout.FirstTextCol;
}

}  // namespace

void GoToLine(App& app, int line) {
  app.book.CurrentLine = static_cast<std::int16_t>(line);
  app.CursorRow =
      static_cast<std::int16_t>(app.layout.FirstTextRow + (line - 1) * app.layout.RowStep);
}

void TypeCharacter(App& app, char typed) {
  const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  BeforeEditing(app);
  std::string& line = LineUnderCursor(app);
  const int p = Position(app);
  const bool fits = !app.book.InsertMode || line[kLineLength - 1] == ' ';
  if (fits) {
    if (app.book.InsertMode) {
      line.erase(kLineLength - 1, 1);
      line.insert(p, 1, ch);
    } else {
      line[p] = ch;
    }
    RepaintLine(app);
    if (app.CursorCol < app.layout.LastTextCol) ++app.CursorCol;
  }
  MarkPageEdited(app);
}

void RemoveCharacterLeft(App& app) {
  BeforeEditing(app);
  if (app.CursorCol <= app.layout.FirstTextCol) return;
  std::string& line = LineUnderCursor(app);
  line.erase(Position(app) - 1, 1);
  line.push_back(' ');
  RepaintLine(app);
  --app.CursorCol;
  MarkPageEdited(app);
}

void RemoveCharacterUnder(App& app) {
  BeforeEditing(app);
  std::string& line = LineUnderCursor(app);
  line.erase(Position(app), 1);
  line.push_back(' ');
  RepaintLine(app);
  MarkPageEdited(app);
}

void ToggleInsertMode(App& app) {
  app.book.InsertMode = !app.book.InsertMode;
  ShowEditMode(app);
}

void GoToNextLine(App& app) {
  if (app.book.CurrentLine < kLinesPerPage) {
    GoToLine(app, app.book.CurrentLine + 1);
    app.CursorCol = app.layout.FirstTextCol;
  } else {
    GoToFirstLine(app);
  }
}

void GoLineUp(App& app) {
  if (app.book.CurrentLine > 1) GoToLine(app, app.book.CurrentLine - 1);
}

void GoLineDown(App& app) {
  if (app.book.CurrentLine < kLinesPerPage) GoToLine(app, app.book.CurrentLine + 1);
}

void GoLeft(App& app) {
  if (app.CursorCol > app.layout.FirstTextCol) --app.CursorCol;
}

void GoRight(App& app) {
  if (app.CursorCol < app.layout.LastTextCol) ++app.CursorCol;
}

void GoToLineStart(App& app) {
  app.CursorCol = app.layout.FirstTextCol;
}

void GoToLineEnd(App& app) {
  const ScreenLayout& layout = app.layout;
  const std::string& line = LineUnderCursor(app);
  app.CursorCol = layout.LastTextCol;
  while (line[Position(app)] == ' ' && app.CursorCol != layout.FirstTextCol) --app.CursorCol;
  if (app.CursorCol != layout.FirstTextCol && app.CursorCol != layout.LastTextCol) {
    ++app.CursorCol;
  }
  if (app.CursorCol == layout.FirstTextCol && line[0] != ' ') ++app.CursorCol;
}

void TurnToNextPage(App& app) {
  NextPage(app);
  GoToFirstLine(app);
}

void TurnToPreviousPage(App& app) {
  PreviousPage(app);
  GoToFirstLine(app);
}

void DeleteLineKey(App& app) {
  DeleteLine(app);
  app.CursorCol = app.layout.FirstTextCol;
}

void DeletePageKey(App& app) {
  DeletePage(app);
  GoToFirstLine(app);
}

void NextPage(App& app) {
  if (++app.book.CurrentPage > kPages) app.book.CurrentPage = 1;
  RedrawPage(app);
}

void PreviousPage(App& app) {
  if (--app.book.CurrentPage < 1) app.book.CurrentPage = kPages;
  RedrawPage(app);
}

void DeleteLine(App& app) {
  LineUnderCursor(app) = app.book.BlankLine;
  ClearCipherLines(app);
  DrawSolutionLines(app);
}

void DeletePage(App& app) {
  ClearSolutionLines(app);
  ClearCipherLines(app);
}

}  // namespace glimwork
