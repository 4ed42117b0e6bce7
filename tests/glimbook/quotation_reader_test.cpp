// Quotations read from UTF-8 text and laid out for pages.
#include "glimbook/quotation_reader.h"

#include <gtest/gtest.h>

namespace glimwork::glimbook {
namespace {

// The two outcomes exclude each other: a case with an empty refusal must give one quotation made
// of these lines, and any other case must give no quotation and this exact reason.
struct LayoutCase {
  std::string name;
  std::string input;
  std::vector<std::string> lines;  // of the one paragraph, when accepted
  std::string refusal;             // else why it is refused
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class QuotationLayout : public ::testing::TestWithParam<LayoutCase> {};

// Each input holds exactly one paragraph, so the refused branch can expect the number 1. The
// branch is chosen by the refusal alone; lines is not looked at for a refused case.
TEST_P(QuotationLayout, WrapsConvertsOrRefusesTheParagraph) {
  const LayoutCase& c = GetParam();
  const QuotationInput read = ReadQuotations(c.input);
  if (c.refusal.empty()) {
    // The streamed reason is evaluated only when the assertion fails, that is when there is a
    // refusal, so front() is not called on an empty vector. The size is asserted rather than
    // expected because element 0 is read below.
    ASSERT_EQ(read.refusals.size(), 0u) << read.refusals.front().reason;
    ASSERT_EQ(read.quotations.size(), 1u);
    EXPECT_EQ(read.quotations[0].lines, c.lines);
  } else {
    EXPECT_EQ(read.quotations.size(), 0u);
    ASSERT_EQ(read.refusals.size(), 1u);
    EXPECT_EQ(read.refusals[0].paragraph, 1);
    EXPECT_EQ(read.refusals[0].reason, c.refusal);
  }
}

// Exactly one full line. With one more letter the word has 35 and is refused, as it is not broken
// across lines.
const std::string k34(34, 'x');

// Width is counted after conversion, blanks included: "THE QUICK BROWN FOX JUMPS OVER THE" is
// exactly 34, so LAZY opens the next line. An ellipsis counts as three characters and a sharp s as
// two. Attributions take lines of their own, so three letters with three attributions fill the six
// lines, and a fourth letter makes seven. A refused word of 35 is quoted whole, but one of 1 << 20
// letters is cut to 40 and "...". The case names become test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, QuotationLayout,
    ::testing::Values(
        LayoutCase{"WordsWrapAtThirtyFourCharacters",
                   "The quick brown fox jumps over the lazy dog and keeps on running\n",
                   {"THE QUICK BROWN FOX JUMPS OVER THE", "LAZY DOG AND KEEPS ON RUNNING"},
                   ""},
        LayoutCase{"LinesOfTheInputJoinAndBlanksCollapse",
                   "  one\ttwo  \nthree   four\n",
                   {"ONE TWO THREE FOUR"},
                   ""},
        LayoutCase{"AWordOfThirtyFourFits", k34 + " a\n", {std::string(34, 'X'), "A"}, ""},
        LayoutCase{"AWordOfThirtyFiveIsRefused",
                   "a " + k34 + "y\n",
                   {},
                   "the word " + std::string(34, 'X') + "Y is longer than a line (34 characters)"},
        LayoutCase{
            "ALongWordIsShownCut",
            std::string(1 << 20, 'w') + "\n",
            {},
            "the word " + std::string(40, 'W') + "... is longer than a line (34 characters)"},
        LayoutCase{"AttributionKeepsALineOfItsOwn",
                   "Be yourself.\n\t\t--  Oscar   Wilde\n",
                   {"BE YOURSELF.", "-- OSCAR WILDE"},
                   ""},
        LayoutCase{"EmDashAttribution",
                   "Be yourself.\n  \u2014 Oscar Wilde\n",
                   {"BE YOURSELF.", "-- OSCAR WILDE"},
                   ""},
        LayoutCase{"HorizontalBarAttributionWithoutABlank",
                   "Be yourself.\n\u2015Wilde\n",
                   {"BE YOURSELF.", "-- WILDE"},
                   ""},
        LayoutCase{"AnEmDashInsideALineIsAHyphen", "Wait \u2014 no.\n", {"WAIT - NO."}, ""},
        LayoutCase{"TextAfterAnAttributionStartsANewLine",
                   "One.\n-- A\nTwo.\n",
                   {"ONE.", "-- A", "TWO."},
                   ""},
        LayoutCase{"AttributionTooLong",
                   "Text.\n-- " + k34 + "\n",
                   {},
                   "the attribution is longer than a line (34 characters)"},
        LayoutCase{
            "TypographicQuotesEllipsisAndDashes",
            "\u201cIt\u2019s\u2026 \u2018so\u2019\u201d \u2014 an en\u2013dash, a well--known "
            "one\n",
            {"\"IT'S... 'SO'\" - AN EN-DASH, A", "WELL-KNOWN ONE"},
            ""},
        LayoutCase{"DashesTogetherBecomeOneHyphen", "a -\u2014- b\n", {"A - B"}, ""},
        LayoutCase{"LettersTransliterated",
                   "Caf\u00e9 na\u00efve Stra\u00dfe \u00c6sop \u0141\u00f3d\u017a\n",
                   {"CAFE NAIVE STRASSE AESOP LODZ"},
                   ""},
        LayoutCase{"AccentsWrittenApartAreComposedFirst",
                   "Cafe\u0301 nai\u0308ve \u212bngstro\u0308m\n",
                   {"CAFE NAIVE ANGSTROM"},
                   ""},
        LayoutCase{
            "AnAccentThatComposesWithNothingIsRefused", "x\u0301\n", {}, "cannot show \"\u0301\""},
        LayoutCase{"SpacesOfEveryWidthAndSoftHyphens", "a\u00a0b\u2009c\u00adc\n", {"A B CC"}, ""},
        LayoutCase{"AnotherScriptIsRefused",
                   "\u0416\u0438\u0437\u043d\u044c\n",
                   {},
                   "cannot show \"\u0416\""},
        LayoutCase{"InvalidUtf8IsRefused", "caf\xe9\n", {}, "not valid UTF-8"},
        LayoutCase{"OverlongUtf8IsRefused", "\xc0\xafx\n", {}, "not valid UTF-8"},
        LayoutCase{"ControlCharacterIsRefused", "bell\x07\n", {}, "holds a control character"},
        LayoutCase{"SixLinesFit",
                   "a\n-- 1\nb\n-- 2\nc\n-- 3\n",
                   {"A", "-- 1", "B", "-- 2", "C", "-- 3"},
                   ""},
        LayoutCase{"SevenLinesAreRefused",
                   "a\n-- 1\nb\n-- 2\nc\n-- 3\nd\n",
                   {},
                   "needs 7 lines; a page holds 6"},
        LayoutCase{"WindowsLineEnds", "one\r\ntwo\r\n", {"ONE TWO"}, ""},
        // Nothing to solve: no letter, or letters only in the attribution,
        // which stays in clear.
        LayoutCase{"NoLetterIsRefused", "1234, 5678!\n", {}, "holds no letter to encipher"},
        LayoutCase{"AnAttributionAloneIsRefused", "-- Nobody\n", {}, "holds no letter to encipher"},
        LayoutCase{"OneLetterIsEnough", "4 x 4\n-- Sums\n", {"4 X 4", "-- SUMS"}, ""}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The leading blank lines open no paragraph, and a line of blanks, a tab and a carriage return
// separates like an empty one. The 35 letters are refused but still use up number 2, so the last
// paragraph is 3. It is read to its end although no newline closes it.
TEST(QuotationInput, BlankLinesSeparateParagraphsNumberedInOrderRefusedOnesIncluded) {
  const QuotationInput read =
      ReadQuotations("\n\nfirst\n \t \r\n\n" + std::string(35, 'z') + "\n\nthird\nstill third");
  ASSERT_EQ(read.quotations.size(), 2u);
  EXPECT_EQ(read.quotations[0].paragraph, 1);
  EXPECT_EQ(read.quotations[0].lines, std::vector<std::string>{"FIRST"});
  EXPECT_EQ(read.quotations[1].paragraph, 3);
  EXPECT_EQ(read.quotations[1].lines, std::vector<std::string>{"THIRD STILL THIRD"});
  // The refused paragraph appears only here, and the gap between 1 and 3 above matches its number.
  ASSERT_EQ(read.refusals.size(), 1u);
  EXPECT_EQ(read.refusals[0].paragraph, 2);
}

TEST(QuotationInput, EmptyAndBlankInputsHoldNoParagraph) {
  // A thin space and a soft hyphen show nothing either.
  for (const char* text : {"", "\n", " \n\t\n\r\n", " \u2009\n\u00ad"}) {
    const QuotationInput read = ReadQuotations(text);
    // Neither list may have an entry: blank input is not a refused paragraph. The quotes make an
    // input of mere blanks visible in the failure message.
    EXPECT_TRUE(read.quotations.empty() && read.refusals.empty()) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace glimwork::glimbook
