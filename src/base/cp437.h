#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace glimwork {

// The glyph of a code page 437 byte, encoded as UTF-8: 0 and 32 are blank,
// 1 to 31 and 127 are the PC's picture characters (never a control code),
// 128 to 255 the accented letters, box lines, shades and symbols.
std::string Cp437Utf8(std::uint8_t byte);

// A printable ASCII character (32..126) that looks most like the glyph, for
// terminals that cannot show UTF-8: "|" for the bar 179, "+" for corners.
char Cp437Ascii(std::uint8_t byte);

// The byte whose glyph is `codePoint`, if code page 437 has it. The blank
// is 32, never 0.
std::optional<std::uint8_t> Cp437FromGlyph(char32_t codePoint);

}  // namespace glimwork
