/*
 * Sets up one page of solution and cipher lines per case and checks the state and the problem
 * texts that CheckPageCipher gives for it. Each CheckCase passes through BookWithPage, which pads
 * its lines into page 7 of a new book, and the check then reads that page. Sound ciphers come from
 * Shifted; faulty ones are written out by hand. A last test looks at the key that the check
 * recovers from a page.
 */
#include "cipher/page_cipher_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rig.h"

namespace glimwork::testing {
namespace {

// Each letter moved one on, "Z" to "A": a key without a fixed letter.
std::string Shifted(const std::string& text) {
  // Characters other than capitals stay as they are, which is what a sound cipher requires of
  // small letters, digits and punctuation.
  std::string cipher = text;
  for (char& c : cipher) {
    if (c >= 'A' && c <= 'Z') c = c == 'Z' ? 'A' : static_cast<char>(c + 1);
  }
  return cipher;
}

struct CheckCase {
  // Becomes part of the gtest name, so it must be unique and hold just letters, digits and
  // underscores.
  std::string name;
  std::vector<std::string> solutions;  // lines 1 on
  std::vector<std::string> ciphers;
  CipherState state;
  // Compared as a whole: the wording, the number and the order of the problems must all match.
  std::vector<std::string> problems;
};

// Lines the case does not give are filled with blanks, so a short list of ciphers stands for blank
// cipher lines after its end.
PuzzleBook BookWithPage(int page, const CheckCase& c) {
  PuzzleBook book;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    const std::size_t i = static_cast<std::size_t>(line - 1);
    book.SolutionLines[page][line] = Line34(i < c.solutions.size() ? c.solutions[i] : "");
    book.CipherLines[page][line] = Line34(i < c.ciphers.size() ? c.ciphers[i] : "");
  }
  return book;
}

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

class PageCipherCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PageCipherCheckTest, GivesTheStateAndWhatIsWrong) {
  const CheckCase& c = GetParam();
  const PageCipherCheck check = CheckPageCipher(BookWithPage(7, c), 7);
  // Compared by name, so that a failure prints the state's name and not a bare number.
  EXPECT_EQ(CipherStateName(check.state), CipherStateName(c.state));
  EXPECT_EQ(check.problems, c.problems);
}

const std::string kText = "THE QUICK BROWN FOX, 1 DAY.";

// In "LetterStandsForItself" ABC against BBD gives two problems: B is unmoved, and A and B share
// B. In "LetterEncipheredTwoWays" A is first X and later Z, and both places are named. In
// "PunctuationMovedOncePerLine" columns 3, 4 and 7 differ, but just the first is reported. An
// attribution starts with "--", after blanks or none; it must have a blank cipher, while a line
// with "--" further in needs a real one. A page without a letter to encipher is Broken even when
// its cipher equals its text.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageCipherCheckTest,
    ::testing::Values(
        CheckCase{"BlankSolutionLines", {}, {}, CipherState::Empty, {}},
        CheckCase{"TextWithoutCipher", {"", kText}, {}, CipherState::NoCipher, {}},
        CheckCase{"NoLetterToEncipher",
                  {"1234, 5678!"},
                  {"1234, 5678!"},
                  CipherState::Broken,
                  {"no letter to encipher outside an attribution"}},
        CheckCase{"AnAttributionAlone",
                  {"-- NOBODY"},
                  {},
                  CipherState::Broken,
                  {"no letter to encipher outside an attribution"}},
        CheckCase{"SoundCipher",
                  {kText, "", "jump 2"},
                  {Shifted(kText), "", "jump 2"},
                  CipherState::Enciphered,
                  {}},
        CheckCase{"AttributionWithBlankCipher",
                  {kText, "-- ANON"},
                  {Shifted(kText)},
                  CipherState::Enciphered,
                  {}},
        CheckCase{"AttributionEnciphered",
                  {kText, "-- ANON"},
                  {Shifted(kText), Shifted("-- ANON")},
                  CipherState::Broken,
                  {"line 2: attribution enciphered"}},
        CheckCase{"IndentedAttributionWithBlankCipher",
                  {kText, "   -- ANON"},
                  {Shifted(kText)},
                  CipherState::Enciphered,
                  {}},
        // The editor blanks the cipher of any line holding "--": inside the
        // quotation that line is not an attribution, and is no puzzle.
        CheckCase{"DashesInsideTheQuotationWithBlankCipher",
                  {kText, "I SAW--AND THEN"},
                  {Shifted(kText)},
                  CipherState::Broken,
                  {"line 2 holds -- and has no cipher"}},
        CheckCase{"DashesInsideTheQuotationEnciphered",
                  {kText, "I SAW--AND THEN"},
                  {Shifted(kText), Shifted("I SAW--AND THEN")},
                  CipherState::Enciphered,
                  {}},
        CheckCase{"LineLeftBlank",
                  {kText, "MORE"},
                  {Shifted(kText)},
                  CipherState::Broken,
                  {"line 2: cipher line blank"}},
        CheckCase{"LetterStandsForItself",
                  {"ABC"},
                  {"BBD"},
                  CipherState::Broken,
                  {"line 1, column 2: \"B\" stands for itself",
                   "\"A\" and \"B\" both enciphered as \"B\""}},
        CheckCase{"LetterEncipheredTwoWays",
                  {"AA", "BA"},
                  {"XX", "YZ"},
                  CipherState::Broken,
                  {"\"A\" enciphered as \"X\" (line 1, column 1) and as \"Z\" (line 2, column 2)"}},
        CheckCase{"TwoLettersShareACipherLetter",
                  {"AB"},
                  {"XX"},
                  CipherState::Broken,
                  {"\"A\" and \"B\" both enciphered as \"X\""}},
        CheckCase{"PunctuationMovedOncePerLine",
                  {"AB, CD.", "AB"},
                  {"XY ,ZW ", "XY"},
                  CipherState::Broken,
                  {"line 1, column 3: \",\" enciphered as \" \""}},
        CheckCase{"LetterAgainstNonLetter",
                  {"AB"},
                  {"X1"},
                  CipherState::Broken,
                  {"line 1, column 2: \"B\" enciphered as \"1\""}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// ZEBRA becomes AFCSB, so A, B, E, R and Z get the entries B, C, F, S and A, at places 1, 2, 5, 18
// and 26. Letters the page does not hold keep a zero, shown here as a dot; a caller can't take
// such a key for a complete one.
TEST(PageCipherCheck, ReadsTheKeyOffThePageForTheLettersItHolds) {
  PuzzleBook book;
  book.SolutionLines[1][1] = Line34("ZEBRA");
  book.CipherLines[1][1] = Line34(Shifted("ZEBRA"));
  const PageCipherCheck check = CheckPageCipher(book, 1);
  ASSERT_EQ(check.state, CipherState::Enciphered);
  std::string key;
  for (int i = 1; i <= kLetters; ++i) key += check.key[i] == 0 ? '.' : check.key[i];
  EXPECT_EQ(key, "BC..F............S.......A");
}

}  // namespace
}  // namespace glimwork::testing
