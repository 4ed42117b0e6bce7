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

const std::array kExtendedKeys = {
    ExtendedKeyCommand{scan::PgUp, "PreviousPage", TurnToPreviousPage},
    ExtendedKeyCommand{scan::PgDn, "NextPage", TurnToNextPage},
    ExtendedKeyCommand{scan::Home, "EditLoop", GoToLineStart},
    ExtendedKeyCommand{scan::End, "EditLoop", GoToLineEnd},
    ExtendedKeyCommand{scan::Delete, "EditLoop", RemoveCharacterUnder},
    ExtendedKeyCommand{scan::Insert, "EditLoop", ToggleInsertMode},
    ExtendedKeyCommand{scan::Left, "EditLoop", GoLeft},
    ExtendedKeyCommand{scan::Right, "EditLoop", GoRight},
    ExtendedKeyCommand{scan::Up, "EditLoop", GoLineUp},
    ExtendedKeyCommand{scan::Down, "EditLoop", GoLineDown},
    ExtendedKeyCommand{scan::ShiftF6, "DeleteLine", DeleteLineKey},
    ExtendedKeyCommand{scan::ShiftF10, "DeletePage", DeletePageKey},
    ExtendedKeyCommand{scan::F1, "ShowHelp", ShowHelp},
    ExtendedKeyCommand{scan::F5, "CycleBorderFg", CycleBorderFg},
    ExtendedKeyCommand{scan::ShiftF5, "CycleBorderBg", CycleBorderBg},
    ExtendedKeyCommand{scan::F6, "CyclePuzzleBg", CyclePuzzleBg},
    ExtendedKeyCommand{scan::F7, "CycleSolutionFg", CycleSolutionFg},
    ExtendedKeyCommand{scan::F8, "CycleCipherFg", CycleCipherFg},
    ExtendedKeyCommand{scan::F9, "SetBlackAndWhite", SetBlackAndWhite},
    ExtendedKeyCommand{scan::F10, "CreateCipher", ParkCursorAndCreateCipher},
    ExtendedKeyCommand{scan::CtrlF2, "PrintNormal", [](App& app) { PrintNormal(app, 2); }},
    ExtendedKeyCommand{scan::CtrlF3, "PrintNormal", [](App& app) { PrintNormal(app, 3); }},
    ExtendedKeyCommand{scan::CtrlF4, "PrintNormal", [](App& app) { PrintNormal(app, 4); }},
    ExtendedKeyCommand{scan::ShiftF2, "PrintDoubleWide", [](App& app) { PrintDoubleWide(app, 2); }},
    ExtendedKeyCommand{scan::ShiftF3, "PrintDoubleWide", [](App& app) { PrintDoubleWide(app, 3); }},
    ExtendedKeyCommand{scan::ShiftF4, "PrintDoubleWide", [](App& app) { PrintDoubleWide(app, 4); }},
};

}  // namespace

std::optional<ExtendedKeyCommand> FindExtendedKeyCommand(int scanCode) {
  for (const ExtendedKeyCommand& command : kExtendedKeys) {
    if (command.scanCode == scanCode) return command;
  }
  return std::nullopt;
}

}  // namespace glimwork
