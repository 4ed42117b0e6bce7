// Ctrl-U takes back the last change to the book: each case runs the keys
// before a change, then the same keys with the change and undo after them,
// and the book, the edit position and the picture must be as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "support/rig.h"

namespace glimwork::testing {
namespace {

KeyText Ctrl(char letter) {
  return CharKey(static_cast<char>(letter - 'A' + 1));
}
const KeyText kUndo = Ctrl('U');

std::vector<KeyText> Text(const std::string& text) {
  std::vector<KeyText> keys;
  for (char c : text) keys.push_back(CharKey(c));
  return keys;
}

std::vector<KeyText> Join(std::initializer_list<std::vector<KeyText>> parts) {
  std::vector<KeyText> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

std::vector<KeyText> Repeat(const std::vector<KeyText>& keys, int times) {
  std::vector<KeyText> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

// All of the book that a command can change, and where the user is.
struct BookState {
  PuzzleBook::PageLines solutions, ciphers;
  std::array<bool, kPages + 1> edited;
  std::array<std::string, kLetters + 1> cipherKey;
  int page, line, column;
  PcScreen screen;
  bool operator==(const BookState& other) const {
    return solutions == other.solutions && ciphers == other.ciphers && edited == other.edited &&
           cipherKey == other.cipherKey && page == other.page && line == other.line &&
           column == other.column;
  }
};

// Page 1 with a loaded cipher, the cursor on line 2, column 3, then the keys.
// The first F10 draws the key that shifts each letter by two, every later
// one the shift by one.
BookState RunWith(const std::vector<KeyText>& keys) {
  Rig rig;
  for (int letter = 1; letter <= kLetters; ++letter) {
    rig.random.numbers.push_back(((letter + 1) % kLetters + 0.5) / kLetters);
  }
  rig.files.files["STORY.DAT"] =
      BookWithPageOne({"THE QUICK BROWN FOX", "JUMPS OVER", "THE LAZY DOG"},
                      {"ABC DEFGH IJKLM NOP", "QRSTU VWXY", "ABC ZYXW VUT"});
  rig.PassTitle();
  rig.terminal.Type({ExtendedKey(scan::Down), ExtendedKey(scan::Right), ExtendedKey(scan::Right)});
  rig.terminal.Type(keys);
  EXPECT_TRUE(rig.Run());
  const PuzzleBook& book = rig.app.book;
  const EditState& edit = rig.app.edit;
  return BookState{
      book.SolutionLines, book.CipherLines, book.PageEdited, edit.CipherKey,
      edit.CurrentPage,   rig.line(),       rig.column(),    rig.terminal.screensAtWait().back()};
}

struct UndoCase {
  const char* name;
  std::vector<KeyText> before;  // the keys up to the book compared with
  std::vector<KeyText> change;  // the change(s) that undo takes back
  int undos;
};

const KeyText kF10 = ExtendedKey(scan::F10);
const KeyText kLeft = ExtendedKey(scan::Left);
const KeyText kDown = ExtendedKey(scan::Down);
const KeyText kPgDn = ExtendedKey(scan::PgDn);

TEST(Undo, TakesBackEachKindOfChangeToTheBookAsItWas) {
  const std::vector<UndoCase> cases = {
      {"a run of typing, deleting within it, is one step", Join({Text("ab"), {kDown}}),
       Join({Text("xyz"), {CharKey(key::Backspace), ExtendedKey(scan::Delete)}, Text("q")}), 1},
      {"typing after a cursor key is a new step", Join({Text("ab"), {kLeft}}), Text("cd"), 1},
      {"two runs of typing, two steps", {}, Join({Text("ab"), {kLeft}, Text("cd")}), 2},
      {"the first edit that threw the loaded cipher away", {}, Text("z"), 1},
      {"Backspace at the line's start throws the cipher away",
       {ExtendedKey(scan::Home)},
       {CharKey(key::Backspace)},
       1},
      {"Shift-F6 after F10", {kF10}, {ExtendedKey(scan::ShiftF6)}, 1},
      {"Shift-F10", {}, {ExtendedKey(scan::ShiftF10)}, 1},
      {"Ctrl-W", Text("k"), {Ctrl('W')}, 1},
      {"F10 brings back the cipher and key it replaced", {kF10}, {kF10}, 1},
      {"F10 on a page without a cipher", Join({Text("k"), {kDown}}), {kF10}, 1},
      {"Ctrl-K", {}, {Ctrl('K')}, 1},
      {"the first edit after F10 brings back its cipher", {kF10}, Text("x"), 1},
      {"keys that change nothing are no steps", Join({Text("u"), {kDown}}),
       Join({Text("a"),
             {kLeft, kPgDn, ExtendedKey(scan::PgUp), ExtendedKey(scan::F1), CharKey(' '),
              ExtendedKey(scan::Insert), ExtendedKey(scan::Insert), ExtendedKey(scan::CtrlF2),
              CharKey('\t')}}),
       1},
      {"typing that changes nothing is no step",
       {ExtendedKey(scan::Home)},
       Join({Text("q"),
             {ExtendedKey(scan::Home), CharKey(key::Backspace), kDown},
             {CharKey(key::Backspace)}}),
       1},
      {"across pages, back to the page it restores",
       {},
       Join({Text("one"), {kPgDn}, Text("two"), {kPgDn, kPgDn}, Text("four"), {kPgDn}}),
       3},
      {"150 steps over 15 pages",
       {},
       Repeat(Join({Repeat(Join({Text("s"), {kLeft}}), 10), {kPgDn}}), 15),
       150},
      {"undo with nothing left to undo does nothing", {}, {}, 3},
      {"more undos than changes", {}, Join({Text("w"), {kLeft}, Text("v")}), 5},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BookState before = RunWith(c.before);
    if (!c.change.empty()) {
      EXPECT_FALSE(RunWith(Join({c.before, c.change})) == before) << "the change changes the book";
    }
    const BookState undone = RunWith(Join({c.before, c.change, Repeat({kUndo}, c.undos)}));
    EXPECT_TRUE(undone == before);
    // The picture is the book's as it was, but for the notice.
    for (auto [row, col] : Differences(before.screen, undone.screen)) {
      EXPECT_EQ(row, 2) << "cell " << row << "," << col;
    }
  }
}

// One undo at a time takes back exactly the last step.
TEST(Undo, OneUndoTakesBackOnlyTheLastStep) {
  const std::vector<KeyText> first = Join({Text("ab"), {kLeft}});
  EXPECT_TRUE(RunWith(Join({first, Text("cd"), {kUndo}})) == RunWith(first));
  EXPECT_TRUE(RunWith(Join({{kF10}, Text("x"), {kF10}, {kUndo}})) ==
              RunWith(Join({{kF10}, Text("x")})));
}

// The oldest steps beyond the history's size are forgotten; those within
// are all kept.
TEST(Undo, KeepsTheLatestThousandSteps) {
  // Two steps, in overwrite mode, however many times they are repeated.
  const std::vector<KeyText> twoSteps = Join({Text("s"), {kLeft}, Text("t"), {kLeft}});
  const std::vector<KeyText> early = Join({{ExtendedKey(scan::Insert)}, Repeat(twoSteps, 3)});
  const BookState undone = RunWith(Join({early, Repeat(twoSteps, 500), Repeat({kUndo}, 1010)}));
  EXPECT_TRUE(undone == RunWith(early));
  EXPECT_FALSE(undone == RunWith({ExtendedKey(scan::Insert)}));
}

// A paste, its line ends among them, is one step of its own, apart from
// the typing before and after it.
TEST(Undo, APasteIsOneStep) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.TypeText("x");
  rig.terminal.Paste("one\ntwo\nthree");
  rig.terminal.TypeText("y");
  rig.terminal.Type({kUndo});
  rig.terminal.Do([&] {
    EXPECT_EQ(rig.Solution(3), Line34("THREE"));
    EXPECT_EQ(rig.line(), 3);
    EXPECT_EQ(rig.column(), 6);
  });
  rig.terminal.Type({kUndo});
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Solution(1), Line34("X"));
  EXPECT_EQ(rig.Solution(2), Line34(""));
  EXPECT_EQ(rig.Solution(3), Line34(""));
  EXPECT_EQ(rig.line(), 1);
  EXPECT_EQ(rig.column(), 2);
}

TEST(Undo, SaysUndoneOnTheTopEdgeUntilTheNextKey) {
  Rig rig;
  rig.PassTitle();
  rig.terminal.TypeText("ab");
  rig.terminal.Type({kUndo, kDown, kUndo});
  ASSERT_TRUE(rig.Run());
  const auto& screens = rig.terminal.screensAtWait();
  ASSERT_GE(screens.size(), 4u);
  const auto screen = [&](int fromEnd) { return screens[screens.size() - fromEnd]; };
  const int row = rig.app.layout.OriginRow, col = rig.app.layout.OriginCol + 1;
  const auto edge = [&](int fromEnd) { return screen(fromEnd).RowText(row, col, 13); };
  EXPECT_EQ(edge(4), "STORY        ") << "before the undo";
  EXPECT_EQ(edge(3), "STORY Undone ");
  EXPECT_EQ(screen(3).at(row, col + 6),
            (Cell{'U', static_cast<std::uint8_t>(rig.app.colours.BorderFg),
                  static_cast<std::uint8_t>(rig.app.colours.BorderBg)}));
  EXPECT_EQ(edge(2), "STORY        ") << "the next key";
  EXPECT_EQ(edge(1), "STORY        ") << "nothing left to undo";
  EXPECT_EQ(rig.Solution(1), Line34(""));
}

}  // namespace
}  // namespace glimwork::testing
