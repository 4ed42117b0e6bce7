#include <cstdio>

#include "glimbook/check_report.h"
#include "glimbook/check_words.h"

namespace glimwork::glimbook {

namespace {

// A JSON string. Book text is code page 437; what reaches here is letters,
// apostrophes and messages, and any byte outside printable ASCII is escaped.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte > 0x7e) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

template <typename Item, typename Format>
std::string List(const std::vector<Item>& items, Format&& format) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + format(items[i]);
  return text + "]";
}

std::string Bool(bool value) {
  return value ? "true" : "false";
}

std::string WordsJson(const std::vector<PageWord>& words) {
  return List(words, [](const PageWord& word) {
    return "{\"cipher\": " + Quoted(word.cipher) + ", \"solution\": " + Quoted(word.plain) +
           ", \"line\": " + std::to_string(word.line) +
           ", \"column\": " + std::to_string(word.column) + "}";
  });
}

std::string AlternativeJson(const Alternative& alternative) {
  std::vector<std::string> differing;
  for (std::size_t i = 0; i < alternative.words.size(); ++i) {
    if (alternative.differs[i]) differing.push_back(alternative.words[i]);
  }
  return "{\"reading\": " + Quoted(Reading(alternative)) +
         ", \"marked\": " + Quoted(MarkedReading(alternative)) +
         ", \"differing_words\": " + List(differing, Quoted) + "}";
}

std::string SolutionsJson(const PageSolutions& s) {
  const DifficultyMeasures& m = s.measures;
  std::string hints = "null";
  if (s.hints) hints = List(*s.hints, [](const Hint& hint) { return Quoted(HintText(hint)); });
  return ", \"solutions\": " + std::to_string(s.readings) +
         ", \"all_solutions_found\": " + Bool(s.allReadingsFound) +
         ", \"solution_is_a_reading\": " + Bool(s.solutionIsAReading) +
         ", \"alternatives\": " + List(s.alternatives, AlternativeJson) +
         ", \"without_candidates\": " + WordsJson(s.withoutCandidates) +
         ", \"not_in_word_list\": " + WordsJson(s.unlisted) + ", \"hints\": " + hints +
         ", \"hint_search_limit_reached\": " + Bool(s.hintLimitReached) +
         ", \"candidates_tried\": " + std::to_string(s.tried) +
         ", \"difficulty\": " + std::to_string(s.difficulty) +
         ", \"measures\": {\"letters\": " + std::to_string(m.letters) +
         ", \"distinct_letters\": " + std::to_string(m.distinctLetters) +
         ", \"words\": " + std::to_string(m.words) +
         ", \"entry_words\": " + std::to_string(m.entryWords) +
         ", \"branch_points\": " + std::to_string(m.branchPoints) + "}";
}

std::string PageJson(const PageCheck& page) {
  std::string text = "{\"page\": " + std::to_string(page.page) +
                     ", \"cipher\": " + Quoted(CipherStateName(page.cipher.state)) +
                     ", \"cipher_problems\": " + List(page.cipher.problems, Quoted) +
                     ", \"result\": " + Quoted(PageResultText(page)) +
                     ", \"sound\": " + Bool(page.IsSound());
  if (page.solutions) text += SolutionsJson(*page.solutions);
  return text +
         ", \"duplicates\": " + List(page.duplicates, [](int p) { return std::to_string(p); }) +
         "}";
}

}  // namespace

std::string CheckReportJson(const std::string& bookName, const BookCheck& check) {
  std::string text = "{\"book\": " + Quoted(bookName) + ", \"pages\": [";
  for (std::size_t i = 0; i < check.pages.size(); ++i) {
    text += (i ? ",\n  " : "\n  ") + PageJson(check.pages[i]);
  }
  const CheckCounts c = check.Counts();
  return text + "\n], \"summary\": {\"pages\": " + std::to_string(check.pages.size()) +
         ", \"unique\": " + std::to_string(c.unique) +
         ", \"several_solutions\": " + std::to_string(c.several) +
         ", \"undetermined\": " + std::to_string(c.undetermined) +
         ", \"search_limit_reached\": " + std::to_string(c.limitReached) +
         ", \"no_cipher\": " + std::to_string(c.noCipher) +
         ", \"broken\": " + std::to_string(c.broken) +
         ", \"with_duplicate\": " + std::to_string(c.withDuplicate) +
         "}, \"all_sound\": " + Bool(check.AllSound()) + "}\n";
}

}  // namespace glimwork::glimbook
