#pragma once

#include <string>
#include <utility>
#include <vector>

namespace glimwork {

// What terminfo says of the terminal in use: the few capabilities the
// program sends and the facts about how the screen behaves. Strings come
// without their padding ("$<5>").
struct TerminalDescription {
  std::string type;                      // TERM as found
  std::string enterScreen, leaveScreen;  // smcup, rmcup
  std::string keypadOn, keypadOff;       // smkx, rmkx
  std::string hideCursor, showCursor;    // civis, cnorm
  std::string pasteOn, pasteOff;         // bracketed paste, where known
  std::string resetLook;                 // sgr0
  int colours = 0;                       // colors; 0 when it has none
  bool placesCursor = false;             // cup
  bool lastCellSafe = false;             // the bottom-right cell neither wraps nor scrolls
  bool columnMoves = false;              // hpa
  bool clearsInColour = false;           // bce
  bool erasesCharacters = false;         // ech, as ESC [ n X
  // Key capability names (kf1, kcuu1, khome, ka1, ...) with the bytes each
  // key sends, for those the entry has.
  std::vector<std::pair<std::string, std::string>> keys;
};

// Loads the description of `type` (TERM) from the terminfo database.
// Throws std::runtime_error, in words for the user, when there is none.
TerminalDescription LoadTerminalDescription(const std::string& type);

// The key capabilities named (kf1, kcuu1, khome, ka1, ...) that the
// description loaded last has, each with the bytes the key sends.
std::vector<std::pair<std::string, std::string>> LoadedKeyStrings(
    const std::vector<std::string>& names);

// Gives back what loading took from the terminfo library.
void ReleaseTerminalDescription();

}  // namespace glimwork
