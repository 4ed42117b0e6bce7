#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/key_codes.h"
#include "console/key_sequences.h"

namespace glimwork {

// The family of a TERM value: names with "rxvt" (or Eterm) are rxvt's,
// "linux" and "screen.linux" the console's, all others xterm's.
TerminalFamily FamilyOfTerminal(std::string_view term);

// Turns the bytes read from a terminal into the PC's keys. It does no I/O:
// the terminal feeds it what each read brought and asks for keys.
//
// Decoded: the key strings terminfo gives for the TERM in use; the xterm
// modifier forms; rxvt's and the Linux console's own forms; the keypad in
// both NumLock states (ESC O p..y as the keys of the keypad's positions);
// UTF-8, a character of code page 437 becoming that byte's key; bracketed
// paste; a lone Escape; an SS3 sequence sent with CSI before it
// (ESC [ O E), as the SS3 sequence. Where the family's own table and terminfo disagree
// on a string, the family's table wins (mlterm's entry, for one, names its
// keypad's strings wrongly).
//
// Whatever is not a valid key (invalid UTF-8, a byte such as 0xFF, an
// unknown sequence, an Alt combination) is dropped and decoding goes on.
// A sequence cut short by the Escape delay is dropped too: on a slow link
// the start of a function key must never be taken for Escape.
//
// In use: build it with FamilyOfTerminal(TERM) and the strings tigetstr
// gives for KeyCapabilityNames(); after each read, Feed what came and take
// keys with Next(false) until it gives nothing; then, if HasPending(), wait
// at most the Escape delay for more input: Feed it and go on, or call
// Next(true) when none came. DecodedKey goes out of Terminal::ReadKey as it
// stands.
//
// Inside a bracketed paste (ESC[200~ .. ESC[201~) printable ASCII comes out
// as typed and a line end (CR, LF or CR LF) as one Enter, all marked
// pasted; everything else is dropped, an Escape included: only ESC[201~
// ends the paste, or a silence as long as the Escape delay.
class KeyDecoder {
 public:
  // terminfoKeys: capability name and the string terminfo has for it
  // ("kf1", "kcuu1", "khome", "ka1", "kHOM", ...). Names it does not know
  // and strings that do not start with ESC are left out.
  KeyDecoder(TerminalFamily family,
             const std::vector<std::pair<std::string, std::string>>& terminfoKeys);

  // Adds what one read brought.
  void Feed(std::string_view bytes);

  // The next key, or nothing when no more can be decoded yet. Bytes that
  // may still grow into a longer key (a lone ESC, a partial sequence, a
  // partial UTF-8 character) are held until more come; with delayPassed
  // true they are taken as they stand: a lone ESC is the Escape key, a
  // partial sequence or character is dropped.
  std::optional<DecodedKey> Next(bool delayPassed);

  // After Next gave nothing: bytes are held, or a paste is open, so the
  // caller should wait at most the Escape delay for more and then call
  // Next(true). A paste whose end does not come within the delay is taken
  // as ended, so that a lost end marker never keeps Escape from working.
  bool HasPending() const { return start_ < buffer_.size() || pasting_; }

 private:
  enum class Step { Key, Dropped, AltPrefix, NeedMore };
  struct Outcome {
    Step step;
    std::size_t length = 0;  // bytes consumed
    KeyText key{};
  };

  Outcome DecodeTyped(std::string_view rest, bool delayPassed);
  Outcome DecodeEscape(std::string_view rest, bool delayPassed);
  Outcome DecodeSs3AfterCsi(std::string_view rest, bool delayPassed);
  Outcome DecodePasted(std::string_view rest, bool delayPassed);
  bool IsProperPrefixOfSequence(std::string_view rest) const;
  const KeyText* FindSequence(std::string_view bytes) const;
  std::array<const KeySequenceTable*, 2> Tables() const {
    return {&familySequences_, &terminfoSequences_};
  }
  void AddTerminfoKey(const std::string& name, const std::string& bytes);

  TerminalFamily family_;
  const KeySequenceTable& familySequences_;
  KeySequenceTable terminfoSequences_;  // those the family's table lacks
  std::size_t longestSequence_ = 0;
  std::string buffer_;
  std::size_t start_ = 0;  // the bytes before it are decoded
  bool pasting_ = false;
  bool pastedCarriageReturn_ = false;  // a following LF belongs to it
  bool altPending_ = false;            // ESC before a key: Alt, no PC code
};

}  // namespace glimwork
