/*
 * Feeds a KeyDecoder the bytes a terminal sends and compares the keys that come out, for three
 * terminal families and several terminfo entries. Bytes go in through Feed and keys come out of
 * Next, whose argument says whether the Escape delay has passed; until then a sequence that may
 * still go on is held and HasPending is true. One set of tables drives both the whole-sequence
 * test and the split-sequence test, and the helpers drain a decoder in the same order everywhere.
 * The remaining tests cover UTF-8, lone and partial escapes, pastes, capability names and the
 * choice of family.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace glimwork {
namespace {

using TerminfoKeys = std::vector<std::pair<std::string, std::string>>;

// Key strings as the terminfo entries of Debian 12 give them (infocmp -1).
const TerminfoKeys kXtermTerminfo = {
    {"kf1", "\x1bOP"},     {"kf2", "\x1bOQ"},     {"kf3", "\x1bOR"},      {"kf4", "\x1bOS"},
    {"kf5", "\x1b[15~"},   {"kf10", "\x1b[21~"},  {"kf11", "\x1b[23~"},   {"kf12", "\x1b[24~"},
    {"kf13", "\x1b[1;2P"}, {"kf14", "\x1b[1;2Q"}, {"kf22", "\x1b[21;2~"}, {"kf26", "\x1b[1;5Q"},
    {"kcuu1", "\x1bOA"},   {"khome", "\x1bOH"},   {"kend", "\x1bOF"},     {"ka1", "\x1bOw"},
    {"ka3", "\x1bOy"},     {"kb2", "\x1bOu"},     {"kc1", "\x1bOq"},      {"kc3", "\x1bOs"},
    {"kent", "\x1bOM"},    {"kbs", "\x7f"},       {"kHOM", "\x1b[1;2H"},  {"kEND", "\x1b[1;2F"},
};
// A capability's number is not the number on the key. Here kf11 is the string the urxvt cases
// expect as Shift-F1, and kf14 is Shift-F4, while in xterm's numbering kf14 is Shift-F2.
const TerminfoKeys kRxvtTerminfo = {
    {"kf1", "\x1b[11~"},  {"kf2", "\x1b[12~"},  {"kf10", "\x1b[21~"}, {"kf11", "\x1b[23~"},
    {"kf12", "\x1b[24~"}, {"kf13", "\x1b[25~"}, {"kf14", "\x1b[26~"}, {"kf20", "\x1b[34~"},
    {"kf21", "\x1b[23$"}, {"khome", "\x1b[7~"}, {"kend", "\x1b[8~"},  {"kHOM", "\x1b[7$"},
    {"kEND", "\x1b[8$"},  {"ka1", "\x1bOw"},    {"ka3", "\x1bOy"},    {"kb2", "\x1bOu"},
    {"kc1", "\x1bOq"},    {"kc3", "\x1bOs"},    {"kcuu1", "\x1b[A"},  {"kbs", "\x7f"},
};
// kf13 and kf14 have the same strings as in the rxvt list but other meanings: Shift-F1 and
// Shift-F2 here, Shift-F3 and Shift-F4 there. The entry must therefore go with the right family.
const TerminfoKeys kLinuxTerminfo = {
    {"kf1", "\x1b[[A"},   {"kf5", "\x1b[[E"},   {"kf6", "\x1b[17~"},  {"kf10", "\x1b[21~"},
    {"kf11", "\x1b[23~"}, {"kf12", "\x1b[24~"}, {"kf13", "\x1b[25~"}, {"kf14", "\x1b[26~"},
    {"kf20", "\x1b[34~"}, {"khome", "\x1b[1~"}, {"kend", "\x1b[4~"},  {"kb2", "\x1b[G"},
    {"kbs", "\x7f"},
};
// mlterm's entry names its keypad's strings as if 1 were its top-left key.
const TerminfoKeys kMltermTerminfo = {
    {"ka1", "\x1bOq"}, {"ka3", "\x1bOs"},  {"kb2", "\x1bOr"},  {"kc1", "\x1bOp"},
    {"kc3", "\x1bOn"}, {"knp", "\x1b[6~"}, {"kpp", "\x1b[5~"}, {"kf14", "\x1b[1;2Q"},
};

// Takes a scan code, not the number on a function key: F(61) is F3, F(133) is F11 and F(15) is
// Shift-Tab.
KeyText F(int scanCode) {
  return ExtendedKey(scanCode);
}
const KeyText kF11 = F(133), kF12 = F(134), kShiftF1 = F(84), kKeypadCentre = F(76);
const KeyText kEscape = CharKey(key::Escape), kEnter = CharKey(key::Enter);

// Every key the bytes give: all that decodes at once, then what the
// Escape delay lets go.
std::vector<DecodedKey> DecodeAll(KeyDecoder& decoder) {
  // Draining to the end matters to callers that go on using the decoder: a byte left behind would
  // join the next bytes fed.
  std::vector<DecodedKey> keys;
  // The order counts. With false only complete keys come out; with true the decoder must settle
  // what it still holds. For a lone \x1b the first pass gives nothing and the second gives Escape.
  for (const bool delayPassed : {false, true}) {
    while (const std::optional<DecodedKey> key = decoder.Next(delayPassed)) keys.push_back(*key);
  }
  return keys;
}

// Uses a new decoder for each call, so no state passes from one check to the next, and feeds all
// the bytes as a single read. The pasted mark is lost here; tests that need it use Pasted or call
// Next themselves.
std::vector<KeyText> Keys(TerminalFamily family, const TerminfoKeys& terminfo,
                          const std::string& bytes) {
  KeyDecoder decoder(family, terminfo);
  decoder.Feed(bytes);
  std::vector<KeyText> keys;
  for (const DecodedKey& key : DecodeAll(decoder)) keys.push_back(key.key);
  return keys;
}

// One input and the single key it should give. The single-byte and UTF-8 test uses it as well, so
// the bytes need not be an escape sequence.
struct SequenceCase {
  const char* name;
  std::string bytes;
  KeyText key;  // empty: the sequence is dropped, no key at all
};

// A row stands for a terminal, not for a family: qterminal and mlterm are rows of their own but
// decode as Xterm, mlterm with its own terminfo.
struct FamilyTable {
  const char* name;
  TerminalFamily family;
  // Not owned. It points at the lists at namespace scope above, which live as long as the tests
  // run.
  const TerminfoKeys* terminfo;
  std::vector<SequenceCase> cases;
};

// The sequences measured from real emulators, and those each family's
// documentation and terminfo give.
const std::vector<FamilyTable>& FamilyTables() {
  // Built at the first call, when the tests run, so kF11 and the other constants it copies are
  // already set. A case added here is tested whole, with a letter after it, and cut at each
  // position. It must therefore be a sequence no proper prefix of which is complete: \x1b[O may
  // not end at O, because \x1b[OE is a key.
  static const std::vector<FamilyTable> tables = {
      {"xterm",
       TerminalFamily::Xterm,
       &kXtermTerminfo,
       {
           {"F1", "\x1bOP", F(scan::F1)},
           {"F1 as VT220", "\x1b[11~", F(scan::F1)},
           {"F3 as kitty", "\x1b[13~", F(61)},
           {"F5", "\x1b[15~", F(scan::F5)},
           {"F6", "\x1b[17~", F(scan::F6)},
           {"F7", "\x1b[18~", F(scan::F7)},
           {"F8", "\x1b[19~", F(scan::F8)},
           {"F9", "\x1b[20~", F(scan::F9)},
           {"F10", "\x1b[21~", F(scan::F10)},
           {"F11", "\x1b[23~", kF11},
           {"F12", "\x1b[24~", kF12},
           {"Shift-F1", "\x1b[1;2P", kShiftF1},
           {"Shift-F2", "\x1b[1;2Q", F(scan::ShiftF2)},
           {"Shift-F3", "\x1b[1;2R", F(scan::ShiftF3)},
           {"Shift-F3 as kitty", "\x1b[13;2~", F(scan::ShiftF3)},
           {"Shift-F4", "\x1b[1;2S", F(scan::ShiftF4)},
           {"Shift-F2 as SS3 2 Q", "\x1bO2Q", F(scan::ShiftF2)},
           {"Shift-F2 as SS3 1;2 Q", "\x1bO1;2Q", F(scan::ShiftF2)},
           {"Shift-F5", "\x1b[15;2~", F(scan::ShiftF5)},
           {"Shift-F6", "\x1b[17;2~", F(scan::ShiftF6)},
           {"Shift-F10", "\x1b[21;2~", F(scan::ShiftF10)},
           {"Ctrl-F2", "\x1b[1;5Q", F(scan::CtrlF2)},
           {"Ctrl-F3", "\x1b[1;5R", F(scan::CtrlF3)},
           {"Ctrl-F4", "\x1b[1;5S", F(scan::CtrlF4)},
           {"Ctrl-F10", "\x1b[21;5~", F(103)},
           {"Alt-F1", "\x1b[1;3P", F(104)},
           {"Ctrl-Shift-F2", "\x1b[1;6Q", {}},
           {"Up", "\x1b[A", F(scan::Up)},
           {"Up in cursor mode", "\x1bOA", F(scan::Up)},
           {"Down", "\x1bOB", F(scan::Down)},
           {"Right", "\x1bOC", F(scan::Right)},
           {"Left", "\x1bOD", F(scan::Left)},
           {"Shift-Up", "\x1b[1;2A", F(scan::Up)},
           {"Ctrl-Right", "\x1b[1;5C", {}},
           {"Home", "\x1bOH", F(scan::Home)},
           {"Home as CSI H", "\x1b[H", F(scan::Home)},
           {"Home as CSI 1~", "\x1b[1~", F(scan::Home)},
           {"Shift-Home", "\x1b[1;2H", F(scan::Home)},
           {"End", "\x1bOF", F(scan::End)},
           {"End as CSI 4~", "\x1b[4~", F(scan::End)},
           {"Insert", "\x1b[2~", F(scan::Insert)},
           {"Delete", "\x1b[3~", F(scan::Delete)},
           {"Shift-Delete", "\x1b[3;2~", F(scan::Delete)},
           {"PgUp", "\x1b[5~", F(scan::PgUp)},
           {"PgDn", "\x1b[6~", F(scan::PgDn)},
           {"Ctrl-PgDn", "\x1b[6;5~", {}},
           {"keypad 5", "\x1bOE", kKeypadCentre},
           {"keypad 3", "\x1bOs", F(scan::PgDn)},
           {"keypad 9", "\x1bOy", F(scan::PgUp)},
           {"keypad 7", "\x1bOw", F(scan::Home)},
           {"keypad 1", "\x1bOq", F(scan::End)},
           {"keypad 8", "\x1bOx", F(scan::Up)},
           {"keypad 0", "\x1bOp", F(scan::Insert)},
           {"keypad full stop", "\x1bOn", F(scan::Delete)},
           {"keypad Enter", "\x1bOM", kEnter},
           {"keypad plus", "\x1bOk", CharKey('+')},
           {"Shift-Tab", "\x1b[Z", F(15)},
           {"unknown CSI", "\x1b[99~", {}},
           {"focus report", "\x1b[I", {}},
           {"rxvt's Shift-F4 is nothing here", "\x1b[26~", {}},
       }},
      {"urxvt",
       TerminalFamily::Rxvt,
       &kRxvtTerminfo,
       {
           {"F1", "\x1b[11~", F(scan::F1)},
           {"F2", "\x1b[12~", F(60)},
           {"F10", "\x1b[21~", F(scan::F10)},
           {"Shift-F1 (F11's string)", "\x1b[23~", kShiftF1},
           {"Shift-F2", "\x1b[24~", F(scan::ShiftF2)},
           {"Shift-F3", "\x1b[25~", F(scan::ShiftF3)},
           {"Shift-F4", "\x1b[26~", F(scan::ShiftF4)},
           {"Shift-F5", "\x1b[28~", F(scan::ShiftF5)},
           {"Shift-F6", "\x1b[29~", F(scan::ShiftF6)},
           {"Shift-F10", "\x1b[34~", F(scan::ShiftF10)},
           {"Ctrl-F2", "\x1b[12^", F(scan::CtrlF2)},
           {"Ctrl-F3", "\x1b[13^", F(scan::CtrlF3)},
           {"Ctrl-F4", "\x1b[14^", F(scan::CtrlF4)},
           {"Ctrl-Shift-F4", "\x1b[26^", {}},
           {"Shift-F11", "\x1b[23$", F(135)},
           {"keypad 0", "\x1bOp", F(scan::Insert)},
           {"keypad 1", "\x1bOq", F(scan::End)},
           {"keypad 2", "\x1bOr", F(scan::Down)},
           {"keypad 3", "\x1bOs", F(scan::PgDn)},
           {"keypad 4", "\x1bOt", F(scan::Left)},
           {"keypad 5", "\x1bOu", kKeypadCentre},
           {"keypad 6", "\x1bOv", F(scan::Right)},
           {"keypad 7", "\x1bOw", F(scan::Home)},
           {"keypad 8", "\x1bOx", F(scan::Up)},
           {"keypad 9", "\x1bOy", F(scan::PgUp)},
           {"keypad full stop", "\x1bOn", F(scan::Delete)},
           {"Home", "\x1b[7~", F(scan::Home)},
           {"End", "\x1b[8~", F(scan::End)},
           {"Shift-Home", "\x1b[7$", F(scan::Home)},
           {"Shift-Delete", "\x1b[3$", F(scan::Delete)},
           {"Ctrl-Delete", "\x1b[3^", {}},
           {"Shift-Up", "\x1b[a", F(scan::Up)},
           {"Ctrl-Up", "\x1bOa", {}},
           {"Up", "\x1b[A", F(scan::Up)},
       }},
      {"Linux console",
       TerminalFamily::LinuxConsole,
       &kLinuxTerminfo,
       {
           {"F1", "\x1b[[A", F(scan::F1)},
           {"F5", "\x1b[[E", F(scan::F5)},
           {"F6", "\x1b[17~", F(scan::F6)},
           {"F10", "\x1b[21~", F(scan::F10)},
           {"F11", "\x1b[23~", kF11},
           {"F12", "\x1b[24~", kF12},
           {"Shift-F1 (F13's string)", "\x1b[25~", kShiftF1},
           {"Shift-F2", "\x1b[26~", F(scan::ShiftF2)},
           {"Shift-F3", "\x1b[28~", F(scan::ShiftF3)},
           {"Shift-F4", "\x1b[29~", F(scan::ShiftF4)},
           {"Shift-F5", "\x1b[31~", F(scan::ShiftF5)},
           {"Shift-F6", "\x1b[32~", F(scan::ShiftF6)},
           {"Home", "\x1b[1~", F(scan::Home)},
           {"End", "\x1b[4~", F(scan::End)},
           {"keypad 5", "\x1b[G", kKeypadCentre},
           {"Up", "\x1b[A", F(scan::Up)},
       }},
      {"qterminal",
       TerminalFamily::Xterm,
       &kXtermTerminfo,
       {
           // Keypad 5 with NumLock off: CSI before an SS3 sequence, which
           // must not end at O and type the E.
           {"keypad 5", "\x1b[OE", kKeypadCentre},
           {"keypad 5 as SS3", "\x1bOE", kKeypadCentre},
           {"an SS3 cursor key after CSI", "\x1b[OA", F(scan::Up)},
           {"an SS3 key with a modifier after CSI", "\x1b[O2Q", F(scan::ShiftF2)},
           {"an SS3 final without a key after CSI", "\x1b[Oz", {}},
           {"an SS3 sequence without a key after CSI", "\x1b[O5;3E", {}},
           {"keypad 3", "\x1bOs", F(scan::PgDn)},
           {"PgDn", "\x1b[6~", F(scan::PgDn)},
       }},
      {"mlterm",
       TerminalFamily::Xterm,
       &kMltermTerminfo,
       {
           // Its keypad sends the usual strings; its terminfo would turn
           // keypad PgDn into PgUp.
           {"keypad 3", "\x1bOs", F(scan::PgDn)},
           {"keypad 9", "\x1bOy", F(scan::PgUp)},
           {"keypad 1", "\x1bOq", F(scan::End)},
           {"keypad 7", "\x1bOw", F(scan::Home)},
           {"keypad 0", "\x1bOp", F(scan::Insert)},
           {"keypad full stop", "\x1bOn", F(scan::Delete)},
           {"PgDn", "\x1b[6~", F(scan::PgDn)},
           {"Shift-F2", "\x1b[1;2Q", F(scan::ShiftF2)},
       }},
  };
  return tables;
}

// A dropped sequence must give an empty list, not a list holding one empty key, so a decoder that
// returned an empty KeyText for it would fail the comparison.
std::vector<KeyText> Expected(const SequenceCase& c) {
  return c.key.empty() ? std::vector<KeyText>{} : std::vector<KeyText>{c.key};
}

// Runs each case twice through new decoders, alone and with a letter behind it. The second run
// shows where the decoder thinks the sequence ends.
TEST(KeyDecoder, DecodesEachFamilysSequences) {
  for (const FamilyTable& table : FamilyTables()) {
    for (const SequenceCase& c : table.cases) {
      SCOPED_TRACE(std::string(table.name) + ": " + c.name);
      EXPECT_EQ(Keys(table.family, *table.terminfo, c.bytes), Expected(c));
      // A sequence that gives no key takes nothing that follows with it.
      EXPECT_EQ(Keys(table.family, *table.terminfo, c.bytes + "a"), [&] {
        // For Up the list becomes Up, a. For Ctrl-Right, which gives no key, it is just a: a
        // sequence cut too short would type its own tail, and one read too far would swallow the
        // letter.
        auto keys = Expected(c);
        keys.push_back(CharKey('a'));
        return keys;
      }());
    }
  }
}

// A key's bytes may come in any number of reads: nothing is decoded before
// the last of them, and then the one key.
TEST(KeyDecoder, WaitsForTheRestOfASplitSequence) {
  for (const FamilyTable& table : FamilyTables()) {
    // One decoder serves all the cases of a table, so each split must leave it empty. The
    // HasPending check at the end of the loop would show bytes left over before they spoil the
    // next case.
    KeyDecoder decoder(table.family, *table.terminfo);
    for (const SequenceCase& c : table.cases) {
      // Starts at 1 and stops before the full length, so neither part is empty. The five bytes of
      // \x1b[21~ are cut in four places.
      for (std::size_t split = 1; split < c.bytes.size(); ++split) {
        SCOPED_TRACE(std::string(table.name) + ": " + c.name + " split at " +
                     std::to_string(split));
        decoder.Feed(c.bytes.substr(0, split));
        // Each start must count as unfinished, even the bare \x1b at split 1, which becomes Escape
        // only when the delay has passed. Likewise \x1b[[ has to wait on the Linux console, where
        // \x1b[[A is F1.
        EXPECT_EQ(decoder.Next(false), std::nullopt);
        EXPECT_TRUE(decoder.HasPending());
        decoder.Feed(c.bytes.substr(split));
        std::vector<KeyText> keys;
        for (const DecodedKey& key : DecodeAll(decoder)) keys.push_back(key.key);
        EXPECT_EQ(keys, Expected(c));
        EXPECT_FALSE(decoder.HasPending());
      }
    }
  }
}

// Mixes plain letters, two escape sequences and a two-byte character in one stream. Only
// Next(false) is called, so each key has to come out on its last byte without help from the delay.
TEST(KeyDecoder, ReadsOneByteAtATime) {
  KeyDecoder decoder(TerminalFamily::Xterm, kXtermTerminfo);
  std::vector<KeyText> keys;
  for (const char c : std::string("a\x1b[1;2Q\xc3\xa9\x1b[21~b")) {
    decoder.Feed(std::string(1, c));
    while (const auto key = decoder.Next(false)) keys.push_back(key->key);
  }
  // Fifteen bytes give five keys. The two bytes \xc3\xa9 become the one byte \x82, which is e
  // acute in code page 437.
  EXPECT_EQ(keys, (std::vector<KeyText>{CharKey('a'), F(scan::ShiftF2), CharKey('\x82'),
                                        F(scan::F10), CharKey('b')}));
}

// The same bytes are different keys in different families.
TEST(KeyDecoder, TheFamilyDecidesASequenceThatDiffers) {
  struct Case {
    std::string bytes;
    KeyText xterm, rxvt, linux;
  };
  // An empty key means that the family drops the sequence. \x1b[26~ shows all three outcomes:
  // nothing for xterm, Shift-F4 for rxvt and Shift-F2 for the Linux console.
  const std::vector<Case> cases = {
      {"\x1b[23~", kF11, kShiftF1, kF11},
      {"\x1b[24~", kF12, F(scan::ShiftF2), kF12},
      {"\x1b[26~", {}, F(scan::ShiftF4), F(scan::ShiftF2)},
      {"\x1b[29~", {}, F(scan::ShiftF6), F(scan::ShiftF4)},
      {"\x1b[34~", {}, F(scan::ShiftF10), F(91)},  // Linux: Shift-F8
  };
  for (const Case& c : cases) {
    // Leaves out the leading \x1b, so that a failure message does not send a control sequence to
    // the terminal showing it.
    SCOPED_TRACE(c.bytes.substr(1));
    const auto one = [](const KeyText& key) {
      return key.empty() ? std::vector<KeyText>{} : std::vector<KeyText>{key};
    };
    // The terminfo list is empty in these three calls, so the result can come only from what the
    // decoder knows of the family itself.
    EXPECT_EQ(Keys(TerminalFamily::Xterm, {}, c.bytes), one(c.xterm));
    EXPECT_EQ(Keys(TerminalFamily::Rxvt, {}, c.bytes), one(c.rxvt));
    EXPECT_EQ(Keys(TerminalFamily::LinuxConsole, {}, c.bytes), one(c.linux));
  }
}

// What the family's table does not know, terminfo's entry for the TERM does,
// in the family's numbering of function keys.
TEST(KeyDecoder, TerminfoFillsWhatTheFamilyDoesNotKnow) {
  // Each entry tries one rule: a new string for a known key, a numbered key in the family's
  // numbering, a string that looks like Alt with a letter, a string of one byte, and a name that
  // means no key.
  const TerminfoKeys terminfo = {{"kf1", "\x1b[224z"},
                                 {"kf14", "\x1b[26~"},
                                 {"kdch1", "\x1bP"},
                                 {"kf2", "\x7f"},
                                 {"kfoo", "\x1b[9z"}};
  EXPECT_EQ(Keys(TerminalFamily::Xterm, terminfo, "\x1b[224z"), std::vector{F(scan::F1)});
  // The xterm cases above expect nothing for these bytes, so the key comes from the entry alone.
  // In xterm's numbering kf13 is Shift-F1, which makes kf14 Shift-F2.
  EXPECT_EQ(Keys(TerminalFamily::Xterm, terminfo, "\x1b[26~"), std::vector{F(scan::ShiftF2)});
  // Without the entry this would be \x1b and a letter, the form in which Alt-a arrives and is
  // dropped. A terminfo string has to win over that reading.
  EXPECT_EQ(Keys(TerminalFamily::Xterm, terminfo, "\x1bP"), std::vector{F(scan::Delete)});
  // A one-byte string keeps its own meaning; an unknown name adds nothing.
  EXPECT_EQ(Keys(TerminalFamily::Xterm, terminfo, "\x7f"), std::vector{CharKey(key::Backspace)});
  EXPECT_EQ(Keys(TerminalFamily::Xterm, terminfo, "\x1b[9z"), std::vector<KeyText>{});
  // The same kf14 is Shift-F4 in rxvt's numbering.
  EXPECT_EQ(Keys(TerminalFamily::Rxvt, {{"kf14", "\x1b[99~"}}, "\x1b[99~"),
            std::vector{F(scan::ShiftF4)});
}

TEST(KeyDecoder, DecodesSingleBytesAndUtf8) {
  // Characters come out as code page 437 bytes: \xc3\xa9 gives \x82 and the no-break space gives
  // \xff, while a raw \xff byte in the input is invalid and gives nothing. Ctrl-Space needs
  // std::string(1, '\0') because a string made from a literal stops at its first zero byte. The
  // literal for Alt-a is in two pieces because the a would otherwise be read as another hex digit
  // of \x1b.
  const std::vector<SequenceCase> cases = {
      {"letter", "a", CharKey('a')},
      {"Space", " ", CharKey(' ')},
      {"tilde", "~", CharKey('~')},
      {"CR is Enter", "\r", kEnter},
      {"LF is Enter", "\n", kEnter},
      {"DEL is Backspace", "\x7f", CharKey(key::Backspace)},
      {"Ctrl-H is Backspace", "\x08", CharKey(key::Backspace)},
      {"Tab", "\t", CharKey('\t')},
      {"Ctrl-G", "\x07", CharKey('\x07')},
      {"Ctrl-Space", std::string(1, '\0'), F(3)},
      {"e acute", "\xc3\xa9", CharKey('\x82')},
      {"u umlaut", "\xc3\xbc", CharKey('\x81')},
      {"vertical bar", "\xe2\x94\x82", CharKey('\xb3')},
      {"no-break space", "\xc2\xa0", CharKey('\xff')},
      {"euro, not in code page 437", "\xe2\x82\xac", {}},
      {"smiley, a picture of a control code", "\xe2\x98\xba", {}},
      {"emoji", "\xf0\x9f\x98\x80", {}},
      {"Latin-1 e acute", "\xe9", {}},
      {"0xFF", "\xff", {}},
      {"lone 0xC3", "\xc3", {}},
      {"stray continuation", "\x80", {}},
      {"overlong slash", "\xc0\xaf", {}},
      {"overlong three bytes", "\xe0\x80\xaf", {}},
      {"surrogate", "\xed\xa0\x80", {}},
      {"past U+10FFFF", "\xf4\x90\x80\x80", {}},
      {"Alt-a",
       "\x1b"
       "a",
       {}},
      {"Alt-F1", "\x1b\x1b[11~", {}},
      {"Escape", "\x1b", kEscape},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, so the F10 check below tells only what this case left behind.
    KeyDecoder decoder(TerminalFamily::Xterm, kXtermTerminfo);
    decoder.Feed(c.bytes);
    std::vector<KeyText> keys;
    // The delay is needed for some cases: a lone \xc3 may be the start of a character and \x1b the
    // start of a key, so both are settled only in DecodeAll's second pass.
    for (const DecodedKey& key : DecodeAll(decoder)) keys.push_back(key.key);
    EXPECT_EQ(keys, Expected(c));
    // Whatever came before, the next key still works.
    decoder.Feed("\x1b[21~");
    EXPECT_EQ(decoder.Next(false)->key, F(scan::F10));
  }
}

// An invalid byte in any position loses at most the character it breaks.
TEST(KeyDecoder, InvalidUtf8AnywhereLosesOnlyTheCharacterItBreaks) {
  // a, e acute, the vertical bar, b: where each character's bytes begin.
  const std::string text =
      "a\xc3\xa9\xe2\x94\x82"
      "b";
  // Five entries for four characters: the last is the length of the text, so that starts[i + 1]
  // also exists for b. The characters take 1, 2, 3 and 1 bytes.
  const std::vector<std::size_t> starts = {0, 1, 3, 6, 7};
  const std::vector<KeyText> keys = {CharKey('a'), CharKey('\x82'), CharKey('\xb3'), CharKey('b')};
  // \xff, \xfe and \xc0 never occur in valid UTF-8, but \xe9 can begin a three-byte character and
  // so might take its neighbours with it. Inserted at 4 it does form one with \x94\x82, which code
  // page 437 lacks, so no key comes of it.
  for (const char invalid : {'\xff', '\xe9', '\xc0', '\xfe'}) {
    for (std::size_t at = 0; at <= text.size(); ++at) {
      // The cast makes \xff show as 255 where char is signed; it would be -1 otherwise.
      SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(invalid)) + " at " +
                   std::to_string(at));
      std::vector<KeyText> expected;
      for (std::size_t i = 0; i < keys.size(); ++i) {
        // Both comparisons are strict, because a byte inserted at a character's start lands before
        // it and one at the next start lands after it. The vertical bar covers 3 to 6, so only 4
        // and 5 break it; a and b, of one byte each, are never broken.
        const bool broken = at > starts[i] && at < starts[i + 1];
        if (!broken) expected.push_back(keys[i]);
      }
      std::string bytes = text;
      bytes.insert(at, 1, invalid);
      // F10 at the end covers an invalid byte in last place: \xe9 after b is waiting for two more
      // bytes and must not take the \x1b that begins the key.
      EXPECT_EQ(Keys(TerminalFamily::Xterm, kXtermTerminfo, bytes + "\x1b[21~"), [&] {
        auto all = expected;
        all.push_back(F(scan::F10));
        return all;
      }());
    }
  }
}

// A partial character is held like a partial key, but stands for no key of its own. When the delay
// passes it therefore disappears, where a lone \x1b would turn into Escape.
TEST(KeyDecoder, HoldsAPartialCharacterUntilTheDelay) {
  KeyDecoder decoder(TerminalFamily::Xterm, {});
  decoder.Feed("\xe2\x94");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_TRUE(decoder.HasPending());
  decoder.Feed("\x82");
  EXPECT_EQ(decoder.Next(false)->key, CharKey('\xb3'));
  decoder.Feed("\xc3");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_EQ(decoder.Next(true), std::nullopt);  // dropped at the delay
  EXPECT_FALSE(decoder.HasPending());
  decoder.Feed("x");
  EXPECT_EQ(decoder.Next(false)->key, CharKey('x'));
}

TEST(KeyDecoder, ALoneEscapeIsTheEscapeKeyOnceTheDelayHasPassed) {
  KeyDecoder decoder(TerminalFamily::Xterm, kXtermTerminfo);
  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_TRUE(decoder.HasPending());
  // The rest of a key, just before the delay ends: the key, no Escape.
  decoder.Feed("[21~");
  EXPECT_EQ(decoder.Next(false)->key, F(scan::F10));
  // The held \x1b was used up as the first byte of F10, so it must not come out a second time as
  // Escape.
  EXPECT_EQ(decoder.Next(false), std::nullopt);

  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  const std::optional<DecodedKey> escape = decoder.Next(true);
  ASSERT_TRUE(escape);
  EXPECT_EQ(escape->key, kEscape);
  EXPECT_FALSE(escape->pasted);
  EXPECT_FALSE(decoder.HasPending());
  // What comes after the delay is keys of its own.
  decoder.Feed("[A");
  // Two keys, [ and A, and not the single key Up: an Escape already given out must not be joined
  // to later bytes.
  EXPECT_EQ(DecodeAll(decoder).size(), 2u);
}

// Escape pressed twice quits; it is no Alt combination. Alt with a
// function key still is one, and is dropped.
TEST(KeyDecoder, EscapePressedTwiceIsEscape) {
  KeyDecoder decoder(TerminalFamily::Xterm, kXtermTerminfo);
  decoder.Feed("\x1b\x1b");
  EXPECT_EQ(decoder.Next(false), std::nullopt) << "the second may still begin a key";
  // Takes only the first Escape; the second is still in the decoder. The next check drains three
  // in a row and gets three keys.
  EXPECT_EQ(decoder.Next(true)->key, kEscape);
  EXPECT_EQ(Keys(TerminalFamily::Xterm, kXtermTerminfo, "\x1b\x1b\x1b"),
            (std::vector<KeyText>{kEscape, kEscape, kEscape}));
  // What follows the second \x1b decides about the first, which is why neither is given out at
  // once. Followed by [A they are Alt-Up, and all four bytes are dropped without an Escape.
  EXPECT_EQ(Keys(TerminalFamily::Xterm, kXtermTerminfo, "\x1b\x1b[A"), std::vector<KeyText>{});
  EXPECT_EQ(Keys(TerminalFamily::Rxvt, kRxvtTerminfo, "\x1b\x1b[A"), std::vector<KeyText>{});
}

// A paste whose end marker is lost (a terminal cut off half way) must not
// keep the keyboard in the paste for good: a silence as long as the delay
// ends it, and Escape works again.
TEST(KeyDecoder, APasteWhoseEndNeverComesEndsAtTheDelay) {
  KeyDecoder decoder(TerminalFamily::Xterm, kXtermTerminfo);
  decoder.Feed("\x1b[200~ab");
  // The declarators are evaluated from left to right, so a holds the first key and b the second.
  const std::optional<DecodedKey> a = decoder.Next(false), b = decoder.Next(false);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->key + b->key, "ab");
  EXPECT_TRUE(a->pasted && b->pasted);
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  // No bytes are left to decode here. HasPending is true for an open paste as well as for held
  // bytes.
  EXPECT_TRUE(decoder.HasPending()) << "the paste is open";
  // Gives no key, but the call has an effect: it closes the paste. Without it the \x1b fed next
  // would count as pasted text and be dropped.
  EXPECT_EQ(decoder.Next(true), std::nullopt);
  EXPECT_FALSE(decoder.HasPending());
  decoder.Feed("\x1b");
  const std::optional<DecodedKey> escape = decoder.Next(true);
  ASSERT_TRUE(escape);
  EXPECT_EQ(escape->key, kEscape);
  EXPECT_FALSE(escape->pasted);

  // The delay passing over bytes the paste drops ends it too.
  KeyDecoder dropping(TerminalFamily::Xterm, kXtermTerminfo);
  // Inside a paste \x1b may begin the end marker, so it is held. When the delay passes, one call
  // must both drop it and close the paste, and it must not turn into the Escape key.
  dropping.Feed("\x1b[200~\x1b");
  EXPECT_EQ(dropping.Next(false), std::nullopt);
  EXPECT_EQ(dropping.Next(true), std::nullopt);
  EXPECT_FALSE(dropping.HasPending());
}

// On a slow link the delay may pass inside a key: its start is dropped, and
// never taken for Escape (which would save and quit).
TEST(KeyDecoder, APartialSequenceAtTheDelayIsDroppedNotEscape) {
  // The shortest starts are one byte longer than a lone \x1b, and that byte is enough to rule out
  // Escape. The others stop within the parameters or just before the final byte.
  for (const std::string start : {"\x1b[", "\x1b[2", "\x1b[21", "\x1b[1;", "\x1bO", "\x1b[1;2"}) {
    SCOPED_TRACE(start.substr(1));
    KeyDecoder decoder(TerminalFamily::Xterm, kXtermTerminfo);
    decoder.Feed(start);
    EXPECT_EQ(decoder.Next(false), std::nullopt);
    EXPECT_EQ(decoder.Next(true), std::nullopt);
    EXPECT_FALSE(decoder.HasPending());
    // Shows that the start is really gone. If \x1bO were still held, this q would complete \x1bOq,
    // which is keypad 1, and End would come out in place of the letter.
    decoder.Feed("q");
    EXPECT_EQ(decoder.Next(false)->key, CharKey('q'));
  }
}

// An unknown sequence of up to 32 bytes is dropped whole, however many
// parameters it has; one that goes on longer is noise and held no further,
// so that it cannot keep the keys after it waiting.
TEST(KeyDecoder, DropsALongUnknownSequenceWholeAndHoldsNoMoreThanThirtyTwoBytes) {
  // Two bytes of introducer, 29 digits and the final ~ make exactly 32, the longest sequence still
  // dropped as a whole.
  const std::string longest = "\x1b[" + std::string(29, '1') + "~";
  ASSERT_EQ(longest.size(), 32u);
  EXPECT_EQ(Keys(TerminalFamily::Xterm, kXtermTerminfo, longest + "a"),
            std::vector<KeyText>{CharKey('a')});

  KeyDecoder decoder(TerminalFamily::Xterm, kXtermTerminfo);
  // Also 32 bytes, two and 30 digits, but with no final byte. The limit is reached while the
  // sequence is open, so it goes at once, without waiting for the delay.
  decoder.Feed("\x1b[" + std::string(30, '1'));
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_FALSE(decoder.HasPending()) << "32 bytes without an end are dropped at once";
  // A q can end a CSI sequence. Had the digits been kept, it would be taken as their final byte
  // and lost with them.
  decoder.Feed("q");
  EXPECT_EQ(decoder.Next(false)->key, CharKey('q'));
}

// Feeds each string as a read of its own and takes out what is ready after each. Unlike Keys it
// returns the pasted mark with every key.
std::vector<DecodedKey> Pasted(const std::vector<std::string>& reads) {
  KeyDecoder decoder(TerminalFamily::Xterm, kXtermTerminfo);
  std::vector<DecodedKey> keys;
  for (const std::string& read : reads) {
    decoder.Feed(read);
    while (const auto key = decoder.Next(false)) keys.push_back(*key);
  }
  // The delay passes only here, after the last read. If it passed between reads, an open paste
  // would end there, and a marker split over two reads would not be recognised.
  for (const DecodedKey& key : DecodeAll(decoder)) keys.push_back(key);
  return keys;
}

// The keys as text, Enter as '|', a key typed (not pasted) in brackets.
std::string Text(const std::vector<DecodedKey>& keys) {
  // Brackets go round each typed key separately, so typing c and Enter after a paste shows as
  // [c][|]. A [ without its partner, as in A[21~B, is a pasted character.
  std::string text;
  for (const DecodedKey& key : keys) {
    const std::string shown = key.key == kEnter ? "|" : key.key;
    text += key.pasted ? shown : "[" + shown + "]";
  }
  return text;
}

TEST(KeyDecoder, PastedTextComesOutAsTypedAndMarked) {
  struct Case {
    const char* name;
    std::vector<std::string> reads;
    std::string text;
  };
  // In the line ends, CR, LF and CR LF each make one Enter, while \n\n and \r\r make two; the pair
  // counts as one even when the reads part it. An \x1b inside a paste is dropped alone, so the
  // rest of an F10 sequence stays as the text [21~. Bytes that mean something when typed, such as
  // tab, \x7f and e acute, give nothing when pasted.
  const std::vector<Case> cases = {
      {"a quotation", {"\x1b[200~To be, or not to be.\x1b[201~"}, "To be, or not to be."},
      {"line ends", {"\x1b[200~A\rB\nC\r\nD\n\nE\r\r\x1b[201~"}, "A|B|C|D||E||"},
      {"CR LF split between reads", {"\x1b[200~A\r", "\nB\x1b[201~"}, "A|B"},
      {"the end marker split", {"\x1b[200~AB\x1b[2", "01~c"}, "AB[c]"},
      {"the start marker split", {"x\x1b[20", "0~ab\x1b[201~"}, "[x]ab"},
      {"an Escape inside does not end it", {"\x1b[200~A\x1b", "B\x1b\x1b[201~"}, "AB"},
      {"a sequence inside is no key", {"\x1b[200~A\x1b[21~B\x1b[201~"}, "A[21~B"},
      {"tabs, controls and non-ASCII are dropped",
       {"\x1b[200~a\tb\x07"
        "c\xc3\xa9"
        "d\xff\x7f"
        "e\x1b[201~"},
       "abcde"},
      {"typing goes on after it",
       {"\x1b[200~ab\x1b[201~"
        "c\r"},
       "ab[c][|]"},
      {"two pastes", {"\x1b[200~a\x1b[201~\x1b[200~b\x1b[201~"}, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(Pasted(c.reads)), c.text);
  }
}

// Each name the terminal is told to look up means a key in every family's
// numbering, or is a function key the family has no PC code for.
TEST(KeyDecoder, KnowsEveryCapabilityItAsksFor) {
  const std::vector<std::string> names = KeyCapabilityNames();
  // The sum is 91. A name added to the list or taken from it has to be counted here too.
  EXPECT_EQ(names.size(), 63u + 28u);
  for (const std::string& name : names) {
    for (const auto family :
         {TerminalFamily::Xterm, TerminalFamily::Rxvt, TerminalFamily::LinuxConsole}) {
      // Asks only whether the optional holds a value. A known name whose key is empty passes;
      // std::nullopt, the answer for an unknown name, does not.
      EXPECT_TRUE(KeyOfCapability(family, name)) << name;
    }
  }
  // Names that must be refused: no number, a number beyond the last function key, a letter after
  // the number, and a capability that is not a key.
  EXPECT_EQ(KeyOfCapability(TerminalFamily::Xterm, "kf"), std::nullopt);
  EXPECT_EQ(KeyOfCapability(TerminalFamily::Xterm, "kf64"), std::nullopt);
  EXPECT_EQ(KeyOfCapability(TerminalFamily::Xterm, "kf1x"), std::nullopt);
  EXPECT_EQ(KeyOfCapability(TerminalFamily::Xterm, "smkx"), std::nullopt);
  // kf13 is Shift-F1 for xterm, Shift-F3 for rxvt, Shift-F1 for the console.
  EXPECT_EQ(KeyOfCapability(TerminalFamily::Xterm, "kf13"), kShiftF1);
  EXPECT_EQ(KeyOfCapability(TerminalFamily::Rxvt, "kf13"), F(scan::ShiftF3));
  EXPECT_EQ(KeyOfCapability(TerminalFamily::LinuxConsole, "kf13"), kShiftF1);
  // xterm's numbering goes up in twelves: kf13 is Shift-F1, kf25 is Ctrl-F1, and so kf27 is
  // Ctrl-F3.
  EXPECT_EQ(KeyOfCapability(TerminalFamily::Xterm, "kf27"), F(scan::CtrlF3));
}

TEST(KeyDecoder, FamilyOfTerminal) {
  const std::vector<std::pair<const char*, TerminalFamily>> cases = {
      {"xterm-256color", TerminalFamily::Xterm},
      {"xterm-kitty", TerminalFamily::Xterm},
      {"st-256color", TerminalFamily::Xterm},
      {"vte-256color", TerminalFamily::Xterm},
      {"mlterm", TerminalFamily::Xterm},
      {"tmux-256color", TerminalFamily::Xterm},
      {"screen-256color", TerminalFamily::Xterm},
      {"", TerminalFamily::Xterm},
      {"rxvt", TerminalFamily::Rxvt},
      {"rxvt-unicode-256color", TerminalFamily::Rxvt},
      {"screen.rxvt", TerminalFamily::Rxvt},
      {"Eterm", TerminalFamily::Rxvt},
      {"linux", TerminalFamily::LinuxConsole},
      {"linux-16color", TerminalFamily::LinuxConsole},
      {"screen.linux", TerminalFamily::LinuxConsole},
  };
  for (const auto& [term, family] : cases) {
    EXPECT_EQ(FamilyOfTerminal(term), family) << term;
  }
}

}  // namespace
}  // namespace glimwork
