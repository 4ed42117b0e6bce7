#include "editor/key_table.h"

#include <array>

#include "console/key_codes.h"
#include "editor/app.h"
#include "editor/colour_commands.h"
#include "editor/create_cipher.h"
#include "editor/editing_commands.h"
#include "editor/help_screen.h"
#include "editor/print_command.h"

namespace glimwork {

namespace {

// F10: the console cursor waits out of the way, hidden, while the key is made.
void ParkCursorAndCreateCipher(App& app) {
  app.console.MoveCursor(1, 1, false);
  CreateCipher(app);
}

KeyText Ctrl(char letter) {
  return CharKey(static_cast<char>(letter - 'A' + 1));
}

// A print command with its selection: 2 solution, 3 cipher, 4 both.
template <void (*Print)(App&, int), int Selection>
void PrintPage(App& app) {
  Print(app, Selection);
}

// Some terminals cannot send F1, F10, Shift-F10 or the print keys, or keep
// them for themselves; each of these commands has a second key, a
// Ctrl-letter that every terminal and multiplexer passes on: G for help,
// K for a new key, W to wipe the page, N O P to print in normal size and
// D E F in double width (solution, cipher, both, like F2, F3, F4).
const std::array kKeyCommands = {
    KeyCommand{ExtendedKey(scan::PgUp), "PreviousPage", TurnToPreviousPage},
    KeyCommand{ExtendedKey(scan::PgDn), "NextPage", TurnToNextPage},
    KeyCommand{ExtendedKey(scan::Home), "EditLoop", GoToLineStart},
    KeyCommand{ExtendedKey(scan::End), "EditLoop", GoToLineEnd},
    KeyCommand{ExtendedKey(scan::Delete), "EditLoop", RemoveCharacterUnder},
    KeyCommand{ExtendedKey(scan::Insert), "EditLoop", ToggleInsertMode},
    KeyCommand{ExtendedKey(scan::Left), "EditLoop", GoLeft},
    KeyCommand{ExtendedKey(scan::Right), "EditLoop", GoRight},
    KeyCommand{ExtendedKey(scan::Up), "EditLoop", GoLineUp},
    KeyCommand{ExtendedKey(scan::Down), "EditLoop", GoLineDown},
    KeyCommand{ExtendedKey(scan::ShiftF6), "DeleteLine", DeleteLineKey},
    KeyCommand{ExtendedKey(scan::ShiftF10), "DeletePage", DeletePageKey},
    KeyCommand{Ctrl('W'), "DeletePage", DeletePageKey},
    KeyCommand{ExtendedKey(scan::F1), "ShowHelp", ShowHelp},
    KeyCommand{Ctrl('G'), "ShowHelp", ShowHelp},
    KeyCommand{ExtendedKey(scan::F5), "CycleBorderFg", CycleBorderFg},
    KeyCommand{ExtendedKey(scan::ShiftF5), "CycleBorderBg", CycleBorderBg},
    KeyCommand{ExtendedKey(scan::F6), "CyclePuzzleBg", CyclePuzzleBg},
    KeyCommand{ExtendedKey(scan::F7), "CycleSolutionFg", CycleSolutionFg},
    KeyCommand{ExtendedKey(scan::F8), "CycleCipherFg", CycleCipherFg},
    KeyCommand{ExtendedKey(scan::F9), "SetBlackAndWhite", SetBlackAndWhite},
    KeyCommand{ExtendedKey(scan::F10), "CreateCipher", ParkCursorAndCreateCipher},
    KeyCommand{Ctrl('K'), "CreateCipher", ParkCursorAndCreateCipher},
    KeyCommand{ExtendedKey(scan::CtrlF2), "PrintNormal", PrintPage<PrintNormal, 2>},
    KeyCommand{Ctrl('N'), "PrintNormal", PrintPage<PrintNormal, 2>},
    KeyCommand{ExtendedKey(scan::CtrlF3), "PrintNormal", PrintPage<PrintNormal, 3>},
    KeyCommand{Ctrl('O'), "PrintNormal", PrintPage<PrintNormal, 3>},
    KeyCommand{ExtendedKey(scan::CtrlF4), "PrintNormal", PrintPage<PrintNormal, 4>},
    KeyCommand{Ctrl('P'), "PrintNormal", PrintPage<PrintNormal, 4>},
    KeyCommand{ExtendedKey(scan::ShiftF2), "PrintDoubleWide", PrintPage<PrintDoubleWide, 2>},
    KeyCommand{Ctrl('D'), "PrintDoubleWide", PrintPage<PrintDoubleWide, 2>},
    KeyCommand{ExtendedKey(scan::ShiftF3), "PrintDoubleWide", PrintPage<PrintDoubleWide, 3>},
    KeyCommand{Ctrl('E'), "PrintDoubleWide", PrintPage<PrintDoubleWide, 3>},
    KeyCommand{ExtendedKey(scan::ShiftF4), "PrintDoubleWide", PrintPage<PrintDoubleWide, 4>},
    KeyCommand{Ctrl('F'), "PrintDoubleWide", PrintPage<PrintDoubleWide, 4>},
};

}  // namespace

std::optional<KeyCommand> FindKeyCommand(const KeyText& key) {
  for (const KeyCommand& command : kKeyCommands) {
    if (command.key == key) return command;
  }
  return std::nullopt;
}

}  // namespace glimwork
