#include "editor/key_table.h"

#include "console/key_codes.h"
#include "editor/app.h"
#include "editor/check_page.h"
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

template <PrintSelection selection>
void PrintNormalKey(App& app, const KeyText&) {
  PrintNormal(app, selection);
}

template <PrintSelection selection>
void PrintDoubleWideKey(App& app, const KeyText&) {
  PrintDoubleWide(app, selection);
}

constexpr PrintSelection kSolution = PrintSelection::SolutionOnly;
constexpr PrintSelection kCipher = PrintSelection::CipherOnly;
constexpr PrintSelection kBoth = PrintSelection::SolutionAndCipher;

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
// undo, has no function key. F2 checks the page (a key the original keys
// leave unused), T its second key.
// The help lists every key here: the keys its first page does not name
// come on its added page, with the purpose given here.
const KeyCommand kKeyCommands[] = {
    {CharKey(key::Escape), "SaveAndQuit", Run<SaveAndQuit>, "Escape", "Save and quit"},
    {CharKey(key::Enter), "EditLoop", Run<GoToNextLine>, "Enter", "Next line"},
    {CharKey(key::Backspace), "EditLoop", Run<RemoveCharacterLeft>, "Backspace",
     "Delete character left", UndoStep::Typing},
    // every other printable character
    {KeyText{}, "EditLoop", TypeCharacterKey, "Characters", "Type at the cursor", UndoStep::Typing},
    {ExtendedKey(scan::PgUp), "PreviousPage", Run<TurnToPreviousPage>, "PgUp", "Previous page"},
    {ExtendedKey(scan::PgDn), "NextPage", Run<TurnToNextPage>, "PgDn", "Next page"},
    {ExtendedKey(scan::Home), "EditLoop", Run<GoToLineStart>, "Home", "Character left on line"},
    {ExtendedKey(scan::End), "EditLoop", Run<GoToLineEnd>, "End", "Character right on line"},
    {ExtendedKey(scan::Delete), "EditLoop", Run<RemoveCharacterUnder>, "Delete",
     "Delete character at cursor", UndoStep::Typing},
    {ExtendedKey(scan::Insert), "EditLoop", Run<ToggleInsertMode>, "Insert", "Insert mode on/off"},
    {ExtendedKey(scan::Left), "EditLoop", Run<GoLeft>, "Left arrow", "Character left"},
    {ExtendedKey(scan::Right), "EditLoop", Run<GoRight>, "Right arrow", "Character right"},
    {ExtendedKey(scan::Up), "EditLoop", Run<GoLineUp>, "Up arrow", "Line up"},
    {ExtendedKey(scan::Down), "EditLoop", Run<GoLineDown>, "Down arrow", "Line down"},
    {ExtendedKey(scan::ShiftF6), "DeleteLine", Run<DeleteLineKey>, "Shift-F6",
     "Delete line at cursor"},
    {ExtendedKey(scan::ShiftF10), "DeletePage", Run<DeletePageKey>, "Shift-F10", "Delete page"},
    {Ctrl('W'), "DeletePage", Run<DeletePageKey>, "Ctrl-W", "Delete page"},
    {Ctrl('U'), "UndoLastChange", Run<UndoLastChange>, "Ctrl-U", "Undo last change",
     UndoStep::None},
    {ExtendedKey(scan::F1), "ShowHelp", Run<ShowHelp>, "F1", "Help"},
    {Ctrl('G'), "ShowHelp", Run<ShowHelp>, "Ctrl-G", "Help"},
    {ExtendedKey(scan::F2), "CheckCurrentPage", Run<CheckCurrentPage>, "F2", "Check the page",
     UndoStep::None},
    {Ctrl('T'), "CheckCurrentPage", Run<CheckCurrentPage>, "Ctrl-T", "Check the page",
     UndoStep::None},
    {ExtendedKey(scan::F5), "CycleBorderFg", Run<CycleBorderFg>, "F5", "Border characters"},
    {ExtendedKey(scan::ShiftF5), "CycleBorderBg", Run<CycleBorderBg>, "Shift-F5",
     "Border background"},
    {ExtendedKey(scan::F6), "CyclePuzzleBg", Run<CyclePuzzleBg>, "F6", "Puzzle background"},
    {ExtendedKey(scan::F7), "CycleSolutionFg", Run<CycleSolutionFg>, "F7", "Solution characters"},
    {ExtendedKey(scan::F8), "CycleCipherFg", Run<CycleCipherFg>, "F8", "Cipher characters"},
    {ExtendedKey(scan::F9), "SetBlackAndWhite", Run<SetBlackAndWhite>, "F9", "Black and white"},
    {ExtendedKey(scan::F10), "CreateCipher", Run<ParkCursorAndCreateCipher>, "F10",
     "Create cipher"},
    {Ctrl('K'), "CreateCipher", Run<ParkCursorAndCreateCipher>, "Ctrl-K", "Create cipher"},
    {ExtendedKey(scan::CtrlF2), "PrintNormal", PrintNormalKey<kSolution>, "Ctrl-F2",
     "Solution only-normal size"},
    {Ctrl('N'), "PrintNormal", PrintNormalKey<kSolution>, "Ctrl-N", "Solution only-normal size"},
    {ExtendedKey(scan::CtrlF3), "PrintNormal", PrintNormalKey<kCipher>, "Ctrl-F3",
     "Cipher only-normal size"},
    {Ctrl('O'), "PrintNormal", PrintNormalKey<kCipher>, "Ctrl-O", "Cipher only-normal size"},
    {ExtendedKey(scan::CtrlF4), "PrintNormal", PrintNormalKey<kBoth>, "Ctrl-F4",
     "Both-normal size"},
    {Ctrl('P'), "PrintNormal", PrintNormalKey<kBoth>, "Ctrl-P", "Both-normal size"},
    {ExtendedKey(scan::ShiftF2), "PrintDoubleWide", PrintDoubleWideKey<kSolution>, "Shift-F2",
     "Solution only-double wide"},
    {Ctrl('D'), "PrintDoubleWide", PrintDoubleWideKey<kSolution>, "Ctrl-D",
     "Solution only-double wide"},
    {ExtendedKey(scan::ShiftF3), "PrintDoubleWide", PrintDoubleWideKey<kCipher>, "Shift-F3",
     "Cipher only-double wide"},
    {Ctrl('E'), "PrintDoubleWide", PrintDoubleWideKey<kCipher>, "Ctrl-E",
     "Cipher only-double wide"},
    {ExtendedKey(scan::ShiftF4), "PrintDoubleWide", PrintDoubleWideKey<kBoth>, "Shift-F4",
     "Both-double wide"},
    {Ctrl('F'), "PrintDoubleWide", PrintDoubleWideKey<kBoth>, "Ctrl-F", "Both-double wide"},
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
