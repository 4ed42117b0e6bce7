#include "editor/key_table.h"

#include "console/key_codes.h"
#include "editor/app.h"
#include "editor/colour_commands.h"
#include "editor/create_cipher.h"
#include "editor/editing_commands.h"
#include "editor/help_screen.h"
#include "editor/print_command.h"
#include "editor/save_and_quit.h"
#include "editor/undo_command.h"

namespace glimwork {

namespace {

// A command that needs only the App, for the table.
template <void (*Command)(App&)>
void Run(App& app, const KeyText&) {
  Command(app);
}

// F10: the console cursor waits out of the way, hidden, while the key is made.
void ParkCursorAndCreateCipher(App& app) {
  app.console.MoveCursor(1, 1, false);
  CreateCipher(app);
}

template <int PrintSelection>
void PrintNormalKey(App& app, const KeyText&) {
  PrintNormal(app, PrintSelection);
}

template <int PrintSelection>
void PrintDoubleWideKey(App& app, const KeyText&) {
  PrintDoubleWide(app, PrintSelection);
}

void TypeCharacterKey(App& app, const KeyText& key) {
  TypeCharacter(app, key[0]);
}

KeyText Ctrl(char letter) {
  return CharKey(static_cast<char>(letter - 'A' + 1));
}

// Some terminals cannot send F1, F10, Shift-F10 or the print keys, or keep
// them for themselves; each of these commands has a second key, a
// Ctrl-letter that every terminal and multiplexer passes on: G for help,
// K for a new key, W to wipe the page, N O P to print in normal size and
// D E F in double width (solution, cipher, both, like F2, F3, F4). Ctrl-U,
// undo, has no function key.
const KeyCommand kKeyCommands[] = {
    {CharKey(key::Escape), "SaveAndQuit", Run<SaveAndQuit>, "Escape", "Save and quit"},
    {CharKey(key::Enter), "EditLoop", Run<GoToNextLine>, "Enter", "Next line"},
    {CharKey(key::Backspace), "EditLoop", Run<RemoveCharacterLeft>, "Backspace",
     "Delete the character left", UndoStep::Typing},
    // every other printable character
    {KeyText{}, "EditLoop", TypeCharacterKey, "Characters",
     "Type at the cursor, letters as capitals", UndoStep::Typing},
    {ExtendedKey(scan::PgUp), "PreviousPage", Run<TurnToPreviousPage>, "PgUp", "Previous page"},
    {ExtendedKey(scan::PgDn), "NextPage", Run<TurnToNextPage>, "PgDn", "Next page"},
    {ExtendedKey(scan::Home), "EditLoop", Run<GoToLineStart>, "Home", "Start of the line"},
    {ExtendedKey(scan::End), "EditLoop", Run<GoToLineEnd>, "End", "End of the line"},
    {ExtendedKey(scan::Delete), "EditLoop", Run<RemoveCharacterUnder>, "Delete",
     "Delete the character at the cursor", UndoStep::Typing},
    {ExtendedKey(scan::Insert), "EditLoop", Run<ToggleInsertMode>, "Insert", "Insert or overwrite"},
    {ExtendedKey(scan::Left), "EditLoop", Run<GoLeft>, "Left arrow", "Character left"},
    {ExtendedKey(scan::Right), "EditLoop", Run<GoRight>, "Right arrow", "Character right"},
    {ExtendedKey(scan::Up), "EditLoop", Run<GoLineUp>, "Up arrow", "Line up"},
    {ExtendedKey(scan::Down), "EditLoop", Run<GoLineDown>, "Down arrow", "Line down"},
    {ExtendedKey(scan::ShiftF6), "DeleteLine", Run<DeleteLineKey>, "Shift-F6",
     "Delete the line and the cipher"},
    {ExtendedKey(scan::ShiftF10), "DeletePage", Run<DeletePageKey>, "Shift-F10", "Delete the page"},
    {Ctrl('W'), "DeletePage", Run<DeletePageKey>, "Ctrl-W", "Delete the page"},
    {Ctrl('U'), "UndoLastChange", Run<UndoLastChange>, "Ctrl-U", "Undo the last change",
     UndoStep::None},
    {ExtendedKey(scan::F1), "ShowHelp", Run<ShowHelp>, "F1", "Help page"},
    {Ctrl('G'), "ShowHelp", Run<ShowHelp>, "Ctrl-G", "Help page"},
    {ExtendedKey(scan::F5), "CycleBorderFg", Run<CycleBorderFg>, "F5",
     "Colour of the frame's characters"},
    {ExtendedKey(scan::ShiftF5), "CycleBorderBg", Run<CycleBorderBg>, "Shift-F5",
     "Colour of the frame"},
    {ExtendedKey(scan::F6), "CyclePuzzleBg", Run<CyclePuzzleBg>, "F6", "Background of the puzzle"},
    {ExtendedKey(scan::F7), "CycleSolutionFg", Run<CycleSolutionFg>, "F7",
     "Colour of the solution"},
    {ExtendedKey(scan::F8), "CycleCipherFg", Run<CycleCipherFg>, "F8", "Colour of the cipher"},
    {ExtendedKey(scan::F9), "SetBlackAndWhite", Run<SetBlackAndWhite>, "F9", "Black and white"},
    {ExtendedKey(scan::F10), "CreateCipher", Run<ParkCursorAndCreateCipher>, "F10",
     "Encipher the page with a new key"},
    {Ctrl('K'), "CreateCipher", Run<ParkCursorAndCreateCipher>, "Ctrl-K",
     "Encipher the page with a new key"},
    {ExtendedKey(scan::CtrlF2), "PrintNormal", PrintNormalKey<2>, "Ctrl-F2", "Print the solution"},
    {Ctrl('N'), "PrintNormal", PrintNormalKey<2>, "Ctrl-N", "Print the solution"},
    {ExtendedKey(scan::CtrlF3), "PrintNormal", PrintNormalKey<3>, "Ctrl-F3", "Print the cipher"},
    {Ctrl('O'), "PrintNormal", PrintNormalKey<3>, "Ctrl-O", "Print the cipher"},
    {ExtendedKey(scan::CtrlF4), "PrintNormal", PrintNormalKey<4>, "Ctrl-F4", "Print both"},
    {Ctrl('P'), "PrintNormal", PrintNormalKey<4>, "Ctrl-P", "Print both"},
    {ExtendedKey(scan::ShiftF2), "PrintDoubleWide", PrintDoubleWideKey<2>, "Shift-F2",
     "Print the solution double wide"},
    {Ctrl('D'), "PrintDoubleWide", PrintDoubleWideKey<2>, "Ctrl-D",
     "Print the solution double wide"},
    {ExtendedKey(scan::ShiftF3), "PrintDoubleWide", PrintDoubleWideKey<3>, "Shift-F3",
     "Print the cipher double wide"},
    {Ctrl('E'), "PrintDoubleWide", PrintDoubleWideKey<3>, "Ctrl-E", "Print the cipher double wide"},
    {ExtendedKey(scan::ShiftF4), "PrintDoubleWide", PrintDoubleWideKey<4>, "Shift-F4",
     "Print both double wide"},
    {Ctrl('F'), "PrintDoubleWide", PrintDoubleWideKey<4>, "Ctrl-F", "Print both double wide"},
};

bool IsPrintable(const KeyText& key) {
  return key.size() == 1 && key[0] >= 32 && key[0] <= 126;
}

}  // namespace

const KeyCommand* FindKeyCommand(const KeyText& key) {
  if (key.empty()) return nullptr;
  const KeyCommand* fallback = nullptr;
  for (const KeyCommand& command : kKeyCommands) {
    if (command.key == key) return &command;
    if (command.key.empty()) fallback = &command;
  }
  return IsPrintable(key) ? fallback : nullptr;
}

std::span<const KeyCommand> KeyCommands() {
  return kKeyCommands;
}

}  // namespace glimwork
