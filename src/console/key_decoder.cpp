#include "console/key_decoder.h"

#include <algorithm>

#include "base/cp437.h"
#include "base/utf8.h"

namespace glimwork {

namespace {

constexpr char kEsc = '\x1b';
constexpr std::string_view kPasteStart = "\x1b[200~";
constexpr std::string_view kPasteEnd = "\x1b[201~";
// Some terminals put CSI before an SS3 sequence: qterminal's keypad 5 with
// NumLock off is ESC [ O E.
constexpr std::string_view kCsiBeforeSs3 = "\x1b[O";
// An unknown CSI or SS3 sequence longer than this is taken as noise.
constexpr std::size_t kLongestUnknownSequence = 32;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool IsProperPrefix(std::string_view text, std::string_view of) {
  return text.size() < of.size() && StartsWith(of, text);
}

// The length of an unknown CSI (ESC [) or SS3 (ESC O) sequence: parameter
// bytes, intermediates, one final byte. rxvt ends some of its own in $, so
// $ ends one too. 0 while it is not complete; a byte that cannot belong to
// it ends it early, and that byte is not part of it.
std::size_t UnknownSequenceLength(std::string_view rest, bool& complete) {
  complete = false;
  std::size_t i = 2;
  while (i < rest.size() && i < kLongestUnknownSequence) {
    const auto b = static_cast<unsigned char>(rest[i]);
    if (b == '$' || (b >= 0x40 && b <= 0x7E)) {
      complete = true;
      return i + 1;
    }
    if (b < 0x20 || b > 0x3F) {
      complete = true;  // broken off: what came so far is dropped
      return i;
    }
    ++i;
  }
  if (i >= kLongestUnknownSequence) complete = true;
  return i;
}

}  // namespace

TerminalFamily FamilyOfTerminal(std::string_view term) {
  if (term.find("rxvt") != std::string_view::npos || StartsWith(term, "Eterm")) {
    return TerminalFamily::Rxvt;
  }
  if (StartsWith(term, "linux") || term.find(".linux") != std::string_view::npos) {
    return TerminalFamily::LinuxConsole;
  }
  return TerminalFamily::Xterm;
}

KeyDecoder::KeyDecoder(TerminalFamily family,
                       const std::vector<std::pair<std::string, std::string>>& terminfoKeys)
    : family_(family), familySequences_(FamilyKeySequences(family)) {
  for (const auto& [name, bytes] : terminfoKeys) AddTerminfoKey(name, bytes);
  for (const KeySequenceTable* table : Tables()) {
    for (const auto& [bytes, key] : *table) {
      longestSequence_ = std::max(longestSequence_, bytes.size());
    }
  }
}

void KeyDecoder::AddTerminfoKey(const std::string& name, const std::string& bytes) {
  // Single bytes (kbs, a kcub1 of ^H) are decoded as themselves.
  if (bytes.size() < 2 || bytes[0] != kEsc) return;
  // The paste brackets are never keys.
  if (StartsWith(kPasteStart, bytes) || StartsWith(kPasteEnd, bytes)) return;
  const std::optional<KeyText> key = KeyOfCapability(family_, name);
  if (!key) return;
  // The family's own meaning stays.
  if (!familySequences_.contains(bytes)) terminfoSequences_.try_emplace(bytes, *key);
}

void KeyDecoder::Feed(std::string_view bytes) {
  // Only held bytes stay before the new ones.
  buffer_.erase(0, start_);
  start_ = 0;
  buffer_.append(bytes);
}

std::optional<DecodedKey> KeyDecoder::Next(bool delayPassed) {
  while (start_ < buffer_.size()) {
    const std::string_view rest = std::string_view(buffer_).substr(start_);
    const bool pasted = pasting_;
    const Outcome outcome =
        pasted ? DecodePasted(rest, delayPassed) : DecodeTyped(rest, delayPassed);
    if (outcome.step == Step::NeedMore) return std::nullopt;
    start_ += outcome.length;
    // Alt with a key has no code the program uses: the key is dropped.
    const bool afterAlt = altPending_ && !pasted;
    altPending_ = outcome.step == Step::AltPrefix;
    if (outcome.step == Step::Key && !afterAlt) return DecodedKey{outcome.key, pasted};
  }
  // A paste whose end has not come within the delay is over.
  if (delayPassed) pasting_ = false;
  return std::nullopt;
}

bool KeyDecoder::IsProperPrefixOfSequence(std::string_view rest) const {
  for (const KeySequenceTable* table : Tables()) {
    // The first string not less than rest is the one rest would begin.
    const auto next = table->lower_bound(rest);
    if (next != table->end() && IsProperPrefix(rest, next->first)) return true;
  }
  return false;
}

const KeyText* KeyDecoder::FindSequence(std::string_view bytes) const {
  for (const KeySequenceTable* table : Tables()) {
    if (const auto found = table->find(bytes); found != table->end()) return &found->second;
  }
  return nullptr;
}

KeyDecoder::Outcome KeyDecoder::DecodeTyped(std::string_view rest, bool delayPassed) {
  const auto b = static_cast<unsigned char>(rest[0]);
  if (b == static_cast<unsigned char>(kEsc)) return DecodeEscape(rest, delayPassed);
  if (b == 0) return {Step::Key, 1, ExtendedKey(3)};  // Ctrl-Space: 0, 3 on the PC
  if (b == '\n') return {Step::Key, 1, CharKey(key::Enter)};
  if (b == 127) return {Step::Key, 1, CharKey(key::Backspace)};
  if (b < 128) return {Step::Key, 1, CharKey(static_cast<char>(b))};

  const Utf8Sequence sequence = ReadUtf8Sequence(rest);
  if (sequence.form == Utf8Sequence::Form::CutShort && !delayPassed) return {Step::NeedMore};
  // A broken character's bytes go; the byte that broke it is decoded afresh.
  if (sequence.form != Utf8Sequence::Form::Whole) return {Step::Dropped, sequence.length, {}};
  // A character typed in the terminal's own encoding: its code page 437 byte.
  const std::optional<std::uint8_t> byte = Cp437FromGlyph(sequence.codePoint);
  if (!byte || *byte < 128) return {Step::Dropped, sequence.length, {}};
  return {Step::Key, sequence.length, CharKey(static_cast<char>(*byte))};
}

KeyDecoder::Outcome KeyDecoder::DecodeEscape(std::string_view rest, bool delayPassed) {
  if (StartsWith(rest, kPasteStart)) {
    pasting_ = true;
    pastedCarriageReturn_ = false;
    return {Step::Dropped, kPasteStart.size(), {}};
  }
  if (StartsWith(rest, kPasteEnd)) return {Step::Dropped, kPasteEnd.size(), {}};
  if (StartsWith(rest, kCsiBeforeSs3)) return DecodeSs3AfterCsi(rest, delayPassed);
  const bool mayGrow = IsProperPrefixOfSequence(rest) || IsProperPrefix(rest, kPasteStart) ||
                       IsProperPrefix(rest, kPasteEnd);
  if (mayGrow && !delayPassed) return {Step::NeedMore};
  // The longest known sequence the bytes begin with.
  for (std::size_t length = std::min(rest.size(), longestSequence_); length >= 2; --length) {
    const KeyText* key = FindSequence(rest.substr(0, length));
    if (key == nullptr) continue;
    if (key->empty()) return {Step::Dropped, length, {}};
    return {Step::Key, length, *key};
  }
  if (rest.size() == 1) {
    if (!delayPassed) return {Step::NeedMore};
    return {Step::Key, 1, CharKey(key::Escape)};
  }
  if (rest[1] == '[' || rest[1] == 'O') {
    bool complete = false;
    const std::size_t length = UnknownSequenceLength(rest, complete);
    if (!complete && !delayPassed) return {Step::NeedMore};
    return {Step::Dropped, length, {}};
  }
  // Escape pressed twice is Escape, not Alt with Escape; Alt with a
  // function key (ESC ESC [ ...) stays an Alt combination.
  if (rest[1] == kEsc && (rest.size() == 2 || rest[2] == kEsc)) {
    if (rest.size() == 2 && !delayPassed) return {Step::NeedMore};
    return {Step::Key, 1, CharKey(key::Escape)};
  }
  // ESC before any other key is Alt with that key.
  return {Step::AltPrefix, 1, {}};
}

// ESC [ O and the rest of an SS3 sequence: the key the SS3 sequence names,
// or nothing; never its final byte typed as a letter.
KeyDecoder::Outcome KeyDecoder::DecodeSs3AfterCsi(std::string_view rest, bool delayPassed) {
  const std::string ss3 = "\x1bO" + std::string(rest.substr(kCsiBeforeSs3.size()));
  bool complete = false;
  const std::size_t length = UnknownSequenceLength(ss3, complete);
  if (!complete && !delayPassed) return {Step::NeedMore};
  const std::size_t consumed = length + 1;  // the CSI's [ besides
  const KeyText* key = FindSequence(std::string_view(ss3).substr(0, length));
  if (key == nullptr || key->empty()) return {Step::Dropped, consumed, {}};
  return {Step::Key, consumed, *key};
}

KeyDecoder::Outcome KeyDecoder::DecodePasted(std::string_view rest, bool delayPassed) {
  const auto b = static_cast<unsigned char>(rest[0]);
  const bool afterCarriageReturn = pastedCarriageReturn_;
  pastedCarriageReturn_ = false;
  if (b == static_cast<unsigned char>(kEsc)) {
    if (StartsWith(rest, kPasteEnd)) {
      pasting_ = false;
      return {Step::Dropped, kPasteEnd.size(), {}};
    }
    if (StartsWith(rest, kPasteStart)) return {Step::Dropped, kPasteStart.size(), {}};
    if ((IsProperPrefix(rest, kPasteEnd) || IsProperPrefix(rest, kPasteStart)) && !delayPassed) {
      pastedCarriageReturn_ = afterCarriageReturn;
      return {Step::NeedMore};
    }
    return {Step::Dropped, 1, {}};
  }
  if (b == '\r') {
    pastedCarriageReturn_ = true;
    return {Step::Key, 1, CharKey(key::Enter)};
  }
  if (b == '\n') {
    if (afterCarriageReturn) return {Step::Dropped, 1, {}};
    return {Step::Key, 1, CharKey(key::Enter)};
  }
  if (b >= 32 && b <= 126) return {Step::Key, 1, CharKey(static_cast<char>(b))};
  return {Step::Dropped, 1, {}};
}

}  // namespace glimwork
