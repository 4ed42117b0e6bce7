#include "base/utf8.h"

#include <gtest/gtest.h>

namespace glimwork {
namespace {

using Form = Utf8Sequence::Form;

TEST(Utf8Sequence, ReadsWholeCutShortAndBrokenCharacters) {
  struct Case {
    std::string_view bytes;
    Form form;
    std::size_t length;
    char32_t codePoint = 0;
  };
  const Case cases[] = {
      {"A", Form::Whole, 1, U'A'},
      {"\xC3\xA9rest", Form::Whole, 2, U'é'},
      {"\xE2\x94\x82", Form::Whole, 3, U'│'},
      {"\xF0\x9F\x98\x80", Form::Whole, 4, U'\U0001F600'},
      {"\xF4\x8F\xBF\xBF", Form::Whole, 4, U'\U0010FFFF'},
      {"\xEF\xBF\xBF", Form::Whole, 3, U'\uFFFF'},
      // The bytes end inside a character that may yet come whole.
      {"\xC3", Form::CutShort, 1},
      {"\xE2\x94", Form::CutShort, 2},
      {"\xF0\x9F\x98", Form::CutShort, 3},
      // A byte that cannot begin a character.
      {"\x80", Form::Broken, 1},
      {"\xBF\x80", Form::Broken, 1},
      {"\xC0\x80", Form::Broken, 1},
      {"\xC1\xBF", Form::Broken, 1},
      {"\xF5\x80\x80\x80", Form::Broken, 1},
      {"\xFF", Form::Broken, 1},
      // Overlong forms, surrogates and code points past U+10FFFF are broken
      // at the second byte, even when the rest has not come.
      {"\xE0\x80\x80", Form::Broken, 1},
      {"\xE0\x9F", Form::Broken, 1},
      {"\xED\xA0\x80", Form::Broken, 1},
      {"\xF0\x8F\xBF\xBF", Form::Broken, 1},
      {"\xF4\x90\x80\x80", Form::Broken, 1},
      // A byte that cannot follow ends it; that byte is read afresh.
      {"\xC3\x41", Form::Broken, 1},
      {"\xE2\x94\x41", Form::Broken, 2},
      {"\xF0\x9F\x98\xC3\xA9", Form::Broken, 3},
  };
  for (const Case& c : cases) {
    const Utf8Sequence read = ReadUtf8Sequence(c.bytes);
    EXPECT_EQ(read.form, c.form) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(read.length, c.length) << ::testing::PrintToString(c.bytes);
    if (c.form == Form::Whole) {
      EXPECT_EQ(read.codePoint, c.codePoint);
    }
    char32_t decoded = 0;
    EXPECT_EQ(DecodeUtf8(c.bytes, decoded), c.form == Form::Whole ? c.length : 0)
        << ::testing::PrintToString(c.bytes);
    if (c.form == Form::Whole) {
      EXPECT_EQ(decoded, c.codePoint);
    }
  }
}

// Every code point comes back from its encoding; the surrogates, which
// UTF-8 does not carry, do not.
TEST(Utf8Sequence, EveryCodePointComesBackButTheSurrogates) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const std::string encoded = Utf8(c);
    char32_t decoded = 0;
    const std::size_t length = DecodeUtf8(encoded, decoded);
    if (c >= 0xD800 && c <= 0xDFFF) {
      ASSERT_EQ(length, 0u) << std::hex << static_cast<unsigned>(c);
    } else {
      ASSERT_EQ(length, encoded.size()) << std::hex << static_cast<unsigned>(c);
      ASSERT_EQ(decoded, c);
    }
  }
}

TEST(Utf8, EncodesEachLength) {
  EXPECT_EQ(Utf8(U'A'), "A");
  EXPECT_EQ(Utf8(U'é'), "\xC3\xA9");
  EXPECT_EQ(Utf8(U'│'), "\xE2\x94\x82");
  EXPECT_EQ(Utf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace glimwork
