/*
 * Carries out the editing keys on the book's solution lines and keeps the screen in step. A typed
 * or removed character goes through BeforeEditing, a change to the line in place, RepaintLine and
 * MarkPageEdited. The line is found by CurrentPage and CurrentLine but the character by the screen
 * column, so the cursor must stay between FirstTextCol and LastTextCol, and CursorRow must match
 * CurrentLine.
 */
#include "editor/editing_commands.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "editor/app.h"
#include "editor/painting.h"

namespace glimwork {

namespace {

// A reference into the book itself: what is written through it changes the book at once.
std::string& LineUnderCursor(App& app) {
  return app.book.SolutionLines[app.edit.CurrentPage][app.edit.CurrentLine];
}

// The character position under the cursor, 0-based: 0 .. 33.
int Position(const App& app) {
  return app.edit.CursorCol - app.layout.FirstTextCol;
}

void ClearCipherLines(App& app) {
  PuzzleBook& book = app.book;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    book.CipherLines[app.edit.CurrentPage][line] = BlankLine;
  }
  DrawCipherLines(app);
}

void ClearSolutionLines(App& app) {
  PuzzleBook& book = app.book;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    book.SolutionLines[app.edit.CurrentPage][line] = BlankLine;
  }
  DrawSolutionLines(app);
}

// What every editing key does first: the first change to a page since its
// cipher was made throws the cipher away.
void BeforeEditing(App& app) {
  if (!app.book.PageEdited[app.edit.CurrentPage]) ClearCipherLines(app);
  // Set after the cipher lines may have been redrawn, so that drawing them cannot leave its own
  // colours behind.
  app.console.SetColours(app.colours.SolutionFg, app.colours.PuzzleBg);
}

// Has to follow BeforeEditing: with the flag already set, the old cipher lines would be left
// standing.
void MarkPageEdited(App& app) {
  app.book.PageEdited[app.edit.CurrentPage] = true;
}

void RepaintLine(App& app) {
  app.console.SetColours(app.colours.SolutionFg, app.colours.PuzzleBg);
  // The cursor is hidden while the line is written; the key loop shows it again at its next turn.
  app.console.MoveCursor(app.edit.CursorRow, app.layout.FirstTextCol, false);
  app.console.WriteText(LineUnderCursor(app));
}

void GoToFirstLine(App& app) {
  GoToLine(app, 1);
  app.edit.CursorCol = app.layout.FirstTextCol;
}

}  // namespace

void GoToLine(App& app, int line) {
  app.edit.CurrentLine = static_cast<std::int16_t>(line);
  app.edit.CursorRow =
      static_cast<std::int16_t>(app.layout.FirstTextRow + (line - 1) * app.layout.RowStep);
}

void TypeCharacter(App& app, char typed) {
  const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  BeforeEditing(app);
  std::string& line = LineUnderCursor(app);
  const int p = Position(app);
  // Inserting pushes the last character out, so it is allowed only while that one is a blank;
  // overwriting always fits.
  const bool fits = !app.edit.InsertMode || line[kLineLength - 1] == ' ';
  if (fits) {
    if (app.edit.InsertMode) {
      // The last blank goes before the new character comes in, which keeps the line at
      // kLineLength.
      line.erase(kLineLength - 1, 1);
      line.insert(p, 1, ch);
    } else {
      line[p] = ch;
    }
    RepaintLine(app);
    // At the last column the cursor stays, so in overwrite mode further typing replaces the last
    // character.
    if (app.edit.CursorCol < app.layout.LastTextCol) ++app.edit.CursorCol;
  }
  MarkPageEdited(app);
}

void RemoveCharacterLeft(App& app) {
  BeforeEditing(app);
  if (app.edit.CursorCol <= app.layout.FirstTextCol) return;
  std::string& line = LineUnderCursor(app);
  line.erase(Position(app) - 1, 1);
  // The blank makes up for the erased character; a shorter line would break the indexing by column
  // elsewhere.
  line.push_back(' ');
  RepaintLine(app);
  --app.edit.CursorCol;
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
  app.edit.InsertMode = !app.edit.InsertMode;
  ShowEditMode(app);
}

void GoToNextLine(App& app) {
  if (app.edit.CurrentLine < kLinesPerPage) {
    GoToLine(app, app.edit.CurrentLine + 1);
    app.edit.CursorCol = app.layout.FirstTextCol;
  } else {
    GoToFirstLine(app);
  }
}

void GoLineUp(App& app) {
  if (app.edit.CurrentLine > 1) GoToLine(app, app.edit.CurrentLine - 1);
}

void GoLineDown(App& app) {
  if (app.edit.CurrentLine < kLinesPerPage) GoToLine(app, app.edit.CurrentLine + 1);
}

void GoLeft(App& app) {
  if (app.edit.CursorCol > app.layout.FirstTextCol) --app.edit.CursorCol;
}

void GoRight(App& app) {
  if (app.edit.CursorCol < app.layout.LastTextCol) ++app.edit.CursorCol;
}

void GoToLineStart(App& app) {
  app.edit.CursorCol = app.layout.FirstTextCol;
}

void GoToLineEnd(App& app) {
  const ScreenLayout& layout = app.layout;
  const std::string& line = LineUnderCursor(app);
  app.edit.CursorCol = layout.LastTextCol;
  // Steps back from the right edge to the last character that is not a blank, or to the first
  // column on a blank line.
  while (line[Position(app)] == ' ' && app.edit.CursorCol != layout.FirstTextCol)
    --app.edit.CursorCol;
  if (app.edit.CursorCol != layout.FirstTextCol && app.edit.CursorCol != layout.LastTextCol) {
    ++app.edit.CursorCol;
  }
  // The step above skips the first column, so a line with one character is handled here. "AB" puts
  // the cursor on position 2, "A" on 1, a blank line on 0, and a full line on its last character.
  if (app.edit.CursorCol == layout.FirstTextCol && line[0] != ' ') ++app.edit.CursorCol;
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
  app.edit.CursorCol = app.layout.FirstTextCol;
}

void DeletePageKey(App& app) {
  DeletePage(app);
  GoToFirstLine(app);
}

void NextPage(App& app) {
  // The number wraps before the redraw, so RedrawPage gets a page from 1 to kPages.
  if (++app.edit.CurrentPage > kPages) app.edit.CurrentPage = 1;
  RedrawPage(app);
}

void PreviousPage(App& app) {
  if (--app.edit.CurrentPage < 1) app.edit.CurrentPage = kPages;
  RedrawPage(app);
}

// Blanks the line without moving up those below it. The cipher of the whole page goes too,
// whatever PageEdited says.
void DeleteLine(App& app) {
  LineUnderCursor(app) = BlankLine;
  ClearCipherLines(app);
  DrawSolutionLines(app);
}

void DeletePage(App& app) {
  ClearSolutionLines(app);
  ClearCipherLines(app);
}

}  // namespace glimwork
