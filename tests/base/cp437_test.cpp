#include "base/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

#include "base/utf8.h"

namespace glimwork {
namespace {

// The glyph's code point, read back from its UTF-8, which must be one whole
// character.
char32_t GlyphOf(int byte) {
  const std::string utf8 = Cp437Utf8(static_cast<std::uint8_t>(byte));
  char32_t glyph = 0;
  EXPECT_EQ(DecodeUtf8(utf8, glyph), utf8.size()) << "byte " << byte;
  return glyph;
}

TEST(Cp437, ShowsThePcGlyphs) {
  struct Case {
    int byte;
    const char* glyph;
  };
  const Case cases[] = {{0, " "},   {1, "☺"},   {2, "☻"},   {3, "♥"},   {7, "•"},       {8, "◘"},
                        {10, "◙"},  {13, "♪"},  {24, "↑"},  {27, "←"},  {31, "▼"},      {32, " "},
                        {65, "A"},  {126, "~"}, {127, "⌂"}, {128, "Ç"}, {154, "Ü"},     {158, "₧"},
                        {176, "░"}, {179, "│"}, {186, "║"}, {196, "─"}, {201, "╔"},     {219, "█"},
                        {224, "α"}, {225, "ß"}, {227, "π"}, {230, "µ"}, {237, "φ"},     {240, "≡"},
                        {249, "∙"}, {250, "·"}, {253, "²"}, {254, "■"}, {255, "\u00A0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437Utf8(static_cast<std::uint8_t>(c.byte)), c.glyph) << "byte " << c.byte;
  }
}

// A terminal must never be sent a control code, and every glyph takes one
// column, or the picture would fall apart.
TEST(Cp437, EveryGlyphIsOnePrintableColumnAndOnlyTheBlanksRepeat) {
  // wcwidth goes by LC_CTYPE, and in the plain C locale it would not know the glyphs beyond ASCII.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  std::set<char32_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = GlyphOf(byte);
    // Rules out the control codes below 0x20 and from 0x7F to 0x9F; 0xA0, the glyph of byte 255,
    // is allowed.
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0)) << "byte " << byte;
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1) << "byte " << byte;
    // Byte 0 shows the same space as byte 32, so counting it would make 32 a repeat.
    if (byte != 0) {
      EXPECT_TRUE(seen.insert(glyph).second) << "byte " << byte;
    }
  }
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, TypedGlyphsComeBackAsTheirBytes) {
  // Starts at 1 because the glyph of byte 0 is a space, which comes back as 32.
  for (int byte = 1; byte < 256; ++byte) {
    EXPECT_EQ(Cp437FromGlyph(GlyphOf(byte)), byte);
  }
  EXPECT_EQ(Cp437FromGlyph(U' '), 32);
  EXPECT_EQ(Cp437FromGlyph(U'€'), std::nullopt);
  // A control code must not pass for the byte of the same number, 0x85.
  EXPECT_EQ(Cp437FromGlyph(U'\u0085'), std::nullopt);
}

TEST(Cp437, AsciiLookAlikesArePrintableAndKeepAsciiAsItIs) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = Cp437Ascii(static_cast<std::uint8_t>(byte));
    // Where char is signed, a byte above 127 passed through unchanged would be negative and fail
    // the lower bound.
    EXPECT_TRUE(c >= 32 && c <= 126) << "byte " << byte;
    if (byte >= 32 && byte <= 126) {
      EXPECT_EQ(c, byte);
    }
  }
  EXPECT_EQ(Cp437Ascii(179), '|');
  EXPECT_EQ(Cp437Ascii(196), '-');
  EXPECT_EQ(Cp437Ascii(218), '+');
  EXPECT_EQ(Cp437Ascii(130), 'e');  // é
  EXPECT_EQ(Cp437Ascii(0), ' ');
}

}  // namespace
}  // namespace glimwork
