/*
 * Turns the text of a word list into runs of words that share a letter pattern, and finds the run
 * that fits a given word. FromText puts each line through ReadWordsOfEntry, which splits it at
 * hyphens and has WordOfPart check each piece. The words that pass are grouped by LetterPattern
 * and laid end to end in letters_, with starts_ marking where each begins. WordsLike puts its
 * argument through LetterPattern too, so a lookup and the index agree on the key.
 */
#include "solver/word_list.h"

#include <algorithm>

namespace glimwork {

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Capital(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// One hyphen-free part of an entry as a word, or an empty text when it
// breaks the rule.
std::string WordOfPart(std::string_view part) {
  // Done before the letter check, so "it's" gives IT. A part that is only 's becomes empty, and
  // the empty result drops its whole entry.
  if (part.size() >= 2 && part[part.size() - 2] == '\'' &&
      (part.back() == 's' || part.back() == 'S')) {
    part.remove_suffix(2);
  }
  std::string word;
  for (std::size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    // The bounds come first because both neighbours are read: "don't" passes, while "dogs'" fails
    // at its last character.
    const bool innerApostrophe = c == '\'' && i > 0 && i + 1 < part.size() &&
                                 IsAsciiLetter(part[i - 1]) && IsAsciiLetter(part[i + 1]);
    if (!IsAsciiLetter(c) && !innerApostrophe) return {};
    word += Capital(c);
  }
  if (word.size() == 1 && word != "A" && word != "I") return {};
  return word;
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

bool IsWordI(std::string_view entry) {
  return entry == "I" || (entry.size() >= 3 && entry.substr(0, 2) == "I'");
}

}  // namespace

bool NamesCount(std::string_view text) {
  for (std::size_t start = 0; start < text.size();) {
    // Without a newline the length is npos less start, still huge, and substr cuts it to what is
    // left.
    const std::string_view entry = Trimmed(text.substr(start, text.find('\n', start) - start));
    if (!entry.empty() && entry[0] >= 'a' && entry[0] <= 'z') return false;
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

std::string LetterPattern(std::string_view word) {
  std::string pattern(word.size(), '\'');
  char seen[26] = {};
  char next = 'a';
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    // Anything but a capital keeps the apostrophe from the fill, small letters too, so words must
    // be capitalized beforehand.
    if (c < 'A' || c > 'Z') continue;
    char& mark = seen[c - 'A'];
    // Zero means not met yet. NOON marks N as a and O as b, giving "abba"; 26 letters take next no
    // further than z.
    if (mark == 0) mark = next++;
    pattern[i] = mark;
  }
  return pattern;
}

namespace {

// WordsOfEntry into `words`, emptied first: a list of a hundred thousand
// entries is read without a list made for each.
void ReadWordsOfEntry(std::string_view entry, bool namesCount, std::vector<std::string>& words) {
  words.clear();
  entry = Trimmed(entry);
  if (!namesCount && !entry.empty() && entry[0] >= 'A' && entry[0] <= 'Z' && !IsWordI(entry)) {
    return;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t hyphen = entry.find('-', start);
    const std::string_view part = entry.substr(start, hyphen - start);
    // A leading, trailing or doubled hyphen leaves an empty part, which is skipped and does not
    // spoil the entry.
    if (!part.empty()) {
      std::string word = WordOfPart(part);
      if (word.empty()) {
        // One bad part voids the words already read: "well-x" gives nothing, as X alone is no
        // word.
        words.clear();
        return;
      }
      words.push_back(std::move(word));
    }
    if (hyphen == std::string_view::npos) break;
    start = hyphen + 1;
  }
}

}  // namespace

std::vector<std::string> WordsOfEntry(std::string_view entry, bool namesCount) {
  std::vector<std::string> words;
  ReadWordsOfEntry(entry, namesCount, words);
  return words;
}

WordList WordList::FromText(std::string_view text) {
  // Grouped by pattern first: sorting each small group is much cheaper than
  // sorting the whole list by pattern.
  std::unordered_map<std::string, std::vector<std::string>> groups;
  const bool namesCount = NamesCount(text);
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ReadWordsOfEntry(text.substr(start, end - start), namesCount, words);
    // The pattern is taken while the word is still whole: std::move is only a cast, and push_back
    // empties the word afterwards.
    for (std::string& word : words) groups[LetterPattern(word)].push_back(std::move(word));
    start = end + 1;
  }

  WordList list;
  list.byPattern_.reserve(groups.size());
  for (auto& [pattern, words] : groups) {
    std::sort(words.begin(), words.end());
    // unique drops only neighbours that are equal, so the sort must come first. "cat" and "cat's"
    // both arrive as CAT.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    const auto first = static_cast<std::uint32_t>(list.starts_.size());
    for (const std::string& word : words) {
      list.starts_.push_back(static_cast<std::uint32_t>(list.letters_.size()));
      list.letters_ += word;
    }
    const auto last = static_cast<std::uint32_t>(list.starts_.size());
    list.byPattern_.emplace(pattern, std::make_pair(first, last));
  }
  // A closing offset gives the last word an end as well: CAT and DOG leave 0, 3, 6. size()
  // subtracts it, so an empty text counts no words.
  list.starts_.push_back(static_cast<std::uint32_t>(list.letters_.size()));
  return list;
}

// The views point into letters_, so they hold only as long as this list lives unchanged.
std::vector<std::string_view> WordList::WordsLike(std::string_view word) const {
  const auto group = byPattern_.find(LetterPattern(word));
  if (group == byPattern_.end()) return {};
  std::vector<std::string_view> words;
  words.reserve(group->second.second - group->second.first);
  for (std::uint32_t i = group->second.first; i < group->second.second; ++i) {
    words.emplace_back(letters_.data() + starts_[i], starts_[i + 1] - starts_[i]);
  }
  return words;
}

}  // namespace glimwork
