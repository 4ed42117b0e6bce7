#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace glimwork {

// The words a reading of a cipher may use, indexed by letter pattern.
//
// The rule for a list's entries (one entry a line):
//  - an entry that begins with a capital is a name or an abbreviation
//    (Paris, ABC) and is left out, but for I and its contractions (I'm, I'd,
//    I'll, I've); a list without any entry in lower case is taken whole;
//  - letters a-z become capitals;
//  - a trailing possessive 's is dropped: "cat's" is the word CAT (a page
//    word ending in 'S reads as a listed word followed by 'S, see
//    page_words.h);
//  - a hyphen splits an entry into words of their own;
//  - an entry holding anything else but letters and apostrophes between
//    letters (a digit, an inner blank, an accented letter) is left out;
//  - of the one-letter entries only A and I count: lists name every letter
//    as a word of its own, which would let any lone cipher letter be any
//    letter;
//  - duplicates are dropped.
class WordList {
 public:
  WordList() = default;
  // Builds the index from the text of a list; never fails, an entry that
  // breaks the rule is left out.
  static WordList FromText(std::string_view text);

  // The listed words with the same pattern as `word` (capitals and
  // apostrophes), in alphabetical order.
  std::vector<std::string_view> WordsLike(std::string_view word) const;
  std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }

 private:
  // Every word, grouped by pattern and sorted within a group, end to end.
  std::string letters_;
  std::vector<std::uint32_t> starts_;
  // Pattern -> [first, last) word numbers.
  std::unordered_map<std::string, std::pair<std::uint32_t, std::uint32_t>> byPattern_;
};

// The letter pattern of a word: each letter by the order of its first
// appearance ("THAT" -> "abca"), apostrophes kept ("DON'T" -> "abc'd").
std::string LetterPattern(std::string_view word);

// Whether no entry of the list begins with a small letter, so that entries
// beginning with a capital count.
bool NamesCount(std::string_view text);

// The words of one entry of a list by the rule above; none when it breaks
// it. `namesCount` says whether entries that begin with a capital count.
std::vector<std::string> WordsOfEntry(std::string_view entry, bool namesCount);

}  // namespace glimwork
