#pragma once

namespace glimwork {

struct App;

// The commands of the editing keys. They work on the solution line under the
// edit cursor, L, and keep it exactly 34 characters long.

void TypeCharacter(App& app, char typed);
void RemoveCharacterLeft(App& app);   // Backspace
void RemoveCharacterUnder(App& app);  // Delete
void ToggleInsertMode(App& app);

// Puts the edit cursor on line 1..6 of the page, its column unchanged.
void GoToLine(App& app, int line);
void GoToNextLine(App& app);  // Enter
void GoLineUp(App& app);
void GoLineDown(App& app);
void GoLeft(App& app);
void GoRight(App& app);
void GoToLineStart(App& app);       // Home
void GoToLineEnd(App& app);         // End
void TurnToNextPage(App& app);      // PgDn
void TurnToPreviousPage(App& app);  // PgUp
void DeleteLineKey(App& app);       // Shift-F6
void DeletePageKey(App& app);       // Shift-F10

void NextPage(App& app);
void PreviousPage(App& app);
void DeleteLine(App& app);
void DeletePage(App& app);

}  // namespace glimwork
