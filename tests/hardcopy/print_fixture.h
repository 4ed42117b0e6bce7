#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "console/key_codes.h"
#include "editor/app.h"
#include "editor/edit_loop.h"
#include "editor/painting.h"
#include "hardcopy/printer.h"
#include "shell/start_up.h"
#include "support/rig.h"

namespace glimwork::testing {

// The page the hardcopy tests print: every line tells itself apart, one
// solution line is full to its last column, one holds bytes of the upper
// half of the character set, and the last cipher line is blank.
inline const std::vector<std::string>& SampleSolutions() {
  static const std::vector<std::string> lines = {
      Line34("THE QUICK BROWN FOX"),     Line34("JUMPS OVER THE LAZY DOG."),
      Line34("0123456789 ,.;:!?'()"),    "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345678",
      Line34("\x9b\xb3 ODD BYTES \xfe"), Line34("   LEADING BLANKS")};
  return lines;
}
inline const std::vector<std::string>& SampleCiphers() {
  static const std::vector<std::string> lines = {
      Line34("ZXW JRFAC ONBIM DBU"),     Line34("FRKTL BQWN ZXW YPHE SBV."),
      Line34("0123456789 ,.;:!?'()"),    "QWERTYUIOPASDFGHJKLZXCVBNM87654321",
      Line34("\x9b\xb3 BSS NEZWL \xfe"), Line34("")};
  return lines;
}
inline constexpr int kSamplePage = 3;

// The editor on the sample page (page 3; page 1 holds other text), run on
// scripted keys against the rig's recording printer, which passes the bytes
// on to a printer the test gives. It keeps the screen the user saw at each
// opening of the printer.
struct PrintFixture {
  Rig rig;
  App& app = rig.app;
  std::vector<PcScreen> screensAtOpen;

  explicit PrintFixture(Printer* printer = nullptr) {
    rig.printer.passTo = printer;
    rig.printer.onOpen = [this] { screensAtOpen.push_back(rig.terminal.lastPresented()); };
    PrepareStart(app, "STORY");
    // Colours other than the defaults, so that a wrong pair shows.
    app.colours = ColourScheme{4, 3, 1, 14, 11};
    app.book.SolutionLines[1][1] = Line34("NOT THIS PAGE");
    app.book.CipherLines[1][1] = Line34("NOR THIS ONE");
    for (int i = 1; i <= kLinesPerPage; ++i) {
      app.book.SolutionLines[kSamplePage][i] = SampleSolutions()[i - 1];
      app.book.CipherLines[kSamplePage][i] = SampleCiphers()[i - 1];
    }
    app.edit.CurrentPage = kSamplePage;
    RedrawScreen(app);
  }

  void TypeKey(int scanCode) { rig.terminal.Type(ExtendedKey(scanCode)); }
  // Runs the key loop until the scripted keys are used up.
  void Run() {
    try {
      EditLoop(app);
    } catch (const InputEnded&) {
    }
  }

  // The 26 cells where the book name and the status text stand.
  std::string StatusPlace(const PcScreen& screen) const {
    return screen.RowText(app.layout.OriginRow, app.layout.OriginCol + 1, 26);
  }
  // From the book name's place to the right corner, where a failure is told.
  std::string TopEdge(const PcScreen& screen) const {
    return screen.RowText(app.layout.OriginRow, app.layout.OriginCol + 1,
                          app.layout.FrameRightCol - app.layout.OriginCol);
  }
};

// The printed lines, written out from the line kinds of a hardcopy, one
// letter each: B border, F framed blank, S the next solution line, C the
// next cipher line, E empty, W width on, O width off. Every line ends in CR
// LF; a normal-size hardcopy begins with the printer at column 1.
inline std::string ExpectedNormal(const std::string& kinds,
                                  const std::vector<std::string>& solutions = SampleSolutions(),
                                  const std::vector<std::string>& ciphers = SampleCiphers()) {
  auto spaced = [](const std::string& line) {
    std::string text;
    for (char c : line) text += std::string(1, c) + " ";
    return text;
  };
  std::string stream;
  std::size_t s = 0, c = 0;
  for (char kind : kinds) {
    switch (kind) {
      case 'B':
        stream += " " + std::string(77, '*');
        break;
      case 'F':
        stream += " *" + std::string(75, ' ') + "*";
        break;
      case 'S':
        stream += " *    " + spaced(solutions.at(s++)) + "   *";
        break;
      case 'C':
        stream += " *    " + spaced(ciphers.at(c++)) + "   *";
        break;
      case 'E':
        break;
      default:
        ADD_FAILURE() << "no such line kind: " << kind;
    }
    stream += "\r\n";
  }
  return stream;
}

inline std::string ExpectedDoubleWide(const std::string& kinds,
                                      const std::vector<std::string>& solutions = SampleSolutions(),
                                      const std::vector<std::string>& ciphers = SampleCiphers()) {
  std::string stream;
  std::size_t s = 0, c = 0;
  for (char kind : kinds) {
    switch (kind) {
      case 'W':
        stream += "\x1bW1";
        break;
      case 'O':
        stream += "\x1bW0";
        break;
      case 'B':
        stream += std::string(40, '*');
        break;
      case 'F':
        stream += "*" + std::string(38, ' ') + "*";
        break;
      case 'S':
        stream += "*  " + solutions.at(s++) + "  *";
        break;
      case 'C':
        stream += "*  " + ciphers.at(c++) + "  *";
        break;
      case 'E':
        break;
      default:
        ADD_FAILURE() << "no such line kind: " << kind;
    }
    stream += "\r\n";
  }
  return stream;
}

inline std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// The line kinds of each print key, as the hardcopy lays them out.
inline const std::string kSolutionOnlyNormal = "B" + Repeated("FFS", 6) + "FFB" + "EEE";
inline const std::string kCipherOnlyNormal = "B" + Repeated("FFC", 6) + "FFB" + "EEE";
inline const std::string kBothNormal = "B" + Repeated("FSC", 6) + "FB" + "EEE";
inline const std::string kSolutionOnlyDouble = "WB" + Repeated("FFS", 6) + "FFB" + "EEEO";
inline const std::string kCipherOnlyDouble = "WB" + Repeated("FFC", 6) + "FFB" + "EEEO";
inline const std::string kBothDouble = "WB" + Repeated("FSC", 6) + "FB" + "EEEO";

}  // namespace glimwork::testing
