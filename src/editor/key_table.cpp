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
// D E F in double width (solution, cipher, both, like F2, F3, F4).
// F2 checks the page (a key the original keys leave unused), T its second
// key.
const KeyCommand kKeyCommands[] = {
    {CharKey(key::Escape), "SaveAndQuit", Run<SaveAndQuit>},
    {CharKey(key::Enter), "EditLoop", Run<GoToNextLine>},
    {CharKey(key::Backspace), "EditLoop", Run<RemoveCharacterLeft>},
    {KeyText{}, "EditLoop", TypeCharacterKey},  // every other printable character
    {ExtendedKey(scan::PgUp), "PreviousPage", Run<TurnToPreviousPage>},
    {ExtendedKey(scan::PgDn), "NextPage", Run<TurnToNextPage>},
    {ExtendedKey(scan::Home), "EditLoop", Run<GoToLineStart>},
    {ExtendedKey(scan::End), "EditLoop", Run<GoToLineEnd>},
    {ExtendedKey(scan::Delete), "EditLoop", Run<RemoveCharacterUnder>},
    {ExtendedKey(scan::Insert), "EditLoop", Run<ToggleInsertMode>},
    {ExtendedKey(scan::Left), "EditLoop", Run<GoLeft>},
    {ExtendedKey(scan::Right), "EditLoop", Run<GoRight>},
    {ExtendedKey(scan::Up), "EditLoop", Run<GoLineUp>},
    {ExtendedKey(scan::Down), "EditLoop", Run<GoLineDown>},
    {ExtendedKey(scan::ShiftF6), "DeleteLine", Run<DeleteLineKey>},
    {ExtendedKey(scan::ShiftF10), "DeletePage", Run<DeletePageKey>},
    {Ctrl('W'), "DeletePage", Run<DeletePageKey>},
    {ExtendedKey(scan::F1), "ShowHelp", Run<ShowHelp>},
    {Ctrl('G'), "ShowHelp", Run<ShowHelp>},
    {ExtendedKey(scan::F2), "CheckCurrentPage", Run<CheckCurrentPage>},
    {Ctrl('T'), "CheckCurrentPage", Run<CheckCurrentPage>},
    {ExtendedKey(scan::F5), "CycleBorderFg", Run<CycleBorderFg>},
    {ExtendedKey(scan::ShiftF5), "CycleBorderBg", Run<CycleBorderBg>},
    {ExtendedKey(scan::F6), "CyclePuzzleBg", Run<CyclePuzzleBg>},
    {ExtendedKey(scan::F7), "CycleSolutionFg", Run<CycleSolutionFg>},
    {ExtendedKey(scan::F8), "CycleCipherFg", Run<CycleCipherFg>},
    {ExtendedKey(scan::F9), "SetBlackAndWhite", Run<SetBlackAndWhite>},
    {ExtendedKey(scan::F10), "CreateCipher", Run<ParkCursorAndCreateCipher>},
    {Ctrl('K'), "CreateCipher", Run<ParkCursorAndCreateCipher>},
    {ExtendedKey(scan::CtrlF2), "PrintNormal", PrintNormalKey<2>},
    {Ctrl('N'), "PrintNormal", PrintNormalKey<2>},
    {ExtendedKey(scan::CtrlF3), "PrintNormal", PrintNormalKey<3>},
    {Ctrl('O'), "PrintNormal", PrintNormalKey<3>},
    {ExtendedKey(scan::CtrlF4), "PrintNormal", PrintNormalKey<4>},
    {Ctrl('P'), "PrintNormal", PrintNormalKey<4>},
    {ExtendedKey(scan::ShiftF2), "PrintDoubleWide", PrintDoubleWideKey<2>},
    {Ctrl('D'), "PrintDoubleWide", PrintDoubleWideKey<2>},
    {ExtendedKey(scan::ShiftF3), "PrintDoubleWide", PrintDoubleWideKey<3>},
    {Ctrl('E'), "PrintDoubleWide", PrintDoubleWideKey<3>},
    {ExtendedKey(scan::ShiftF4), "PrintDoubleWide", PrintDoubleWideKey<4>},
    {Ctrl('F'), "PrintDoubleWide", PrintDoubleWideKey<4>},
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

}  // namespace glimwork
