#include "base/utf8.h"

namespace glimwork {

namespace {

// The length of the character a lead byte begins, 0 for a byte that cannot
// begin one (a continuation byte, C0 and C1, F5 and up).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether byte i (1 to 3) of a character with this lead can follow; the
// second byte's range is narrower after E0, ED, F0 and F4, which shuts out
// overlong forms, surrogates and code points past U+10FFFF.
bool IsContinuation(unsigned char lead, std::size_t i, unsigned char b) {
  unsigned char low = 0x80, high = 0xBF;
  if (i == 1) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  return b >= low && b <= high;
}

}  // namespace

Utf8Sequence ReadUtf8Sequence(std::string_view text) {
  using Form = Utf8Sequence::Form;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {Form::Whole, 1, lead};
  const std::size_t length = SequenceLength(lead);
  if (length == 0) return {Form::Broken, 1};
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == text.size()) return {Form::CutShort, i};
    const auto next = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(lead, i, next)) return {Form::Broken, i};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return {Form::Whole, length, codePoint};
}

std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint) {
  const Utf8Sequence sequence = ReadUtf8Sequence(text);
  if (sequence.form != Utf8Sequence::Form::Whole) return 0;
  codePoint = sequence.codePoint;
  return sequence.length;
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace glimwork
