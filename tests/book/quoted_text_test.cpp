/*
 * Feeds texts through Quoted and compares each result with the exact quoted form expected. The one
 * parameterised test runs once per QuotingCase in the table; besides the comparison it scans the
 * result for control bytes, so a wrong expectation in the table cannot let one through.
 */
#include "book/quoted_text.h"

#include <gtest/gtest.h>

namespace glimwork {
namespace {

using namespace std::string_literals;

struct QuotingCase {
  const char* name;
  std::string text;
  std::string shown;
};

void PrintTo(const QuotingCase& c, std::ostream* out) {
  *out << c.name;
}

class Quoting : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(Quoting, ShowsEveryByteHarmlessly) {
  const QuotingCase& c = GetParam();
  const std::string shown = Quoted(c.text);
  EXPECT_EQ(shown, c.shown);
  // Nothing that reaches the terminal can act on it.
  for (const char byte : shown) {
    // A plain char may be signed: without the cast, 0xC3 would count as -61 and fail the
    // comparison with 0x20.
    const auto u = static_cast<unsigned char>(byte);
    EXPECT_TRUE(u >= 0x20 && u != 0x7F) << c.name << ": byte " << static_cast<int>(u);
  }
}

// The zero byte needs the s suffix: a plain literal converted to std::string stops at its first
// zero byte, so "\0" would add nothing to the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, Quoting,
    ::testing::Values(
        QuotingCase{"Plain", "STORY.DAT", "'STORY.DAT'"}, QuotingCase{"Empty", "", "''"},
        QuotingCase{"LineFeedTabReturn", "a4\n\tb\r", "'a4\\n\\tb\\r'"},
        QuotingCase{"EscapeSequence", "A\x1b[2J", "'A\\e[2J'"},
        QuotingCase{"OtherControlBytes", "\x01\x07\x7f"s + "\0"s, "'\\x01\\x07\\x7f\\x00'"},
        QuotingCase{"QuoteAndBackslash", "it's a\\b", "'it\\'s a\\\\b'"},
        QuotingCase{"AccentedLettersStay", "Caf\u00e9 \u0416 \u20ac \U0001F600",
                    "'Caf\u00e9 \u0416 \u20ac \U0001F600'"},
        QuotingCase{"C1ControlInUtf8", "a\u009b2Jb", "'a\\xc2\\x9b2Jb'"},
        QuotingCase{"DirectionMarks", "a\u202eb\u2066c", "'a\\xe2\\x80\\xaeb\\xe2\\x81\\xa6c'"},
        QuotingCase{"InvalidUtf8", "caf\xe9 \xc0\xaf \xed\xa0\x80 \xe2\x82",
                    "'caf\\xe9 \\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82'"}),
    [](const ::testing::TestParamInfo<QuotingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace glimwork
