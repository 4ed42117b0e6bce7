/*
 * Pins how lines of a word list become words and how the list finds them again. A table gives
 * single entries to WordsOfEntry; the later tests build whole lists from text and look words up by
 * letter pattern, where any word of the right pattern serves as the key. The pattern function
 * itself is tested last.
 */
#include "solver/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/case_name.h"

namespace glimwork::testing {
namespace {

// An empty `words` means that the entry is dropped.
struct EntryCase {
  const char* entry;
  std::vector<std::string> words;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
  *out << '"' << c.entry << '"';
}

// Whether the list gives `word` for a word of its pattern, as a reading of
// a cipher word looks it up.
bool Lists(const WordList& list, std::string_view word) {
  // The word serves as its own pattern. The exact match is still needed, since THIS would also
  // bring up BOAT.
  const std::vector<std::string_view> alike = list.WordsLike(word);
  return std::find(alike.begin(), alike.end(), word) != alike.end();
}

class WordListEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(WordListEntry, FollowsTheRule) {
  EXPECT_EQ(WordsOfEntry(GetParam().entry, false), GetParam().words) << GetParam().entry;
}

// The index keeps test names unique, as "cat" and "cat\r" both become "Cat". The accented entry is
// split in two literals because the c of "clair" is a hex digit and would join the escape before
// it.
INSTANTIATE_TEST_SUITE_P(
    Entries, WordListEntry,
    ::testing::Values(EntryCase{"cat", {"CAT"}}, EntryCase{"cat's", {"CAT"}},
                      EntryCase{"don't", {"DON'T"}}, EntryCase{"o'clock", {"O'CLOCK"}},
                      EntryCase{"well-known", {"WELL", "KNOWN"}}, EntryCase{"cat\r", {"CAT"}},
                      EntryCase{"  cat  ", {"CAT"}}, EntryCase{"a", {"A"}}, EntryCase{"x", {}},
                      EntryCase{"I", {"I"}}, EntryCase{"I'm", {"I'M"}}, EntryCase{"Paris", {}},
                      EntryCase{"ABC", {}},
                      EntryCase{"\xc3\xa9"
                                "clair",
                                {}},
                      EntryCase{"b2b", {}}, EntryCase{"'tis", {}}, EntryCase{"rock'", {}},
                      EntryCase{"ice cream", {}}, EntryCase{"", {}}, EntryCase{"-", {}}),
    [](const auto& info) { return CaseName(info.param.entry) + std::to_string(info.index); });

TEST(WordList, IndexesWordsByLetterPatternWithoutDuplicates) {
  // Eight entries make five words: the second "that" is a repeat, and "cat's" and "that's" fall
  // back to CAT and THAT.
  const WordList list = WordList::FromText("that\nthis\nthat\ncat's\ncat\nboat\ndoor\nthat's\n");
  EXPECT_EQ(list.size(), 5u);  // THAT, THIS, CAT, BOAT, DOOR
  EXPECT_EQ(list.WordsLike("XYZX"), (std::vector<std::string_view>{"THAT"}));
  // The words come in alphabetical order, not in the order of the text.
  EXPECT_EQ(list.WordsLike("ABCD"), (std::vector<std::string_view>{"BOAT", "THIS"}));
  EXPECT_EQ(list.WordsLike("ABBC"), (std::vector<std::string_view>{"DOOR"}));
  EXPECT_TRUE(Lists(list, "CAT"));
  EXPECT_FALSE(Lists(list, "CAT'S"));
  EXPECT_TRUE(list.WordsLike("QQ").empty());
}

TEST(WordList, TakesAListWrittenInCapitalsWhole) {
  const WordList list = WordList::FromText("PARIS\r\nROME\r\n");
  EXPECT_TRUE(Lists(list, "PARIS"));
  EXPECT_TRUE(Lists(list, "ROME"));
  // One entry in small letters is enough for PARIS to be dropped as a capitalised entry.
  const WordList mixed = WordList::FromText("PARIS\nrome\n");
  EXPECT_FALSE(Lists(mixed, "PARIS"));
  EXPECT_TRUE(Lists(mixed, "ROME"));
}

TEST(LetterPattern, NumbersLettersByFirstAppearanceAndKeepsApostrophes) {
  EXPECT_EQ(LetterPattern("THAT"), "abca");
  EXPECT_EQ(LetterPattern("DON'T"), "abc'd");
  // The second T and the last L repeat their earlier letters, so E is only the fourth new one, d.
  EXPECT_EQ(LetterPattern("LITTLE"), "abccad");
  EXPECT_EQ(LetterPattern(""), "");
}

}  // namespace
}  // namespace glimwork::testing
