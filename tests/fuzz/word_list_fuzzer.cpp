// Arbitrary bytes as a word list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "solver/word_list.h"

using namespace glimwork;

namespace {

bool IsWord(const std::string& word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    const bool letter = word[i] >= 'A' && word[i] <= 'Z';
    // The bounds are tested before word[i + 1] is read. DON'T passes; DOGS' fails for want of a
    // letter after the apostrophe, and A''B because another apostrophe follows.
    const bool inner = word[i] == '\'' && i > 0 && i + 1 < word.size() && word[i + 1] != '\'';
    if (!letter && !inner) return false;
  }
  return !word.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const WordList list = WordList::FromText(text);
  // Taken from the whole text, not from one line, and then applied to every entry alike.
  const bool namesCount = NamesCount(text);
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a final newline find gives npos, which min turns into the text's size; start then
    // becomes size + 1 and the loop ends.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    for (const std::string& word : WordsOfEntry(text.substr(start, end - start), namesCount)) {
      fuzz::Require(IsWord(word), "a word is capitals with apostrophes between letters");
      const std::vector<std::string_view> alike = list.WordsLike(word);
      fuzz::Require(std::find(alike.begin(), alike.end(), word) != alike.end(),
                    "every word of an entry is indexed");
      for (std::string_view other : alike) {
        fuzz::Require(LetterPattern(other) == LetterPattern(word), "a group shares one pattern");
      }
    }
    start = end + 1;
  }
  return 0;
}
