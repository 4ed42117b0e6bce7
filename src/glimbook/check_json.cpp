/*
 * Writes the result of a book check as one JSON document. Small builders each return a finished
 * piece of JSON text, and JsonObject and List join these pieces, so nesting is plain string
 * concatenation from the inside out. Text values pass through Quoted, which keeps the output in
 * ASCII, while numbers, flags and nested pieces go in raw. A page's solution members are added to
 * the same object as its cipher result.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "base/utf8.h"
#include "glimbook/check_report.h"
#include "glimbook/check_words.h"
#include "glimbook/display_text.h"

namespace glimwork::glimbook {

namespace {

void AppendEscape(char32_t codePoint, std::string& out) {
  // Holds a backslash, "u", four digits and the closing null, seven characters in all. Callers
  // must therefore pass nothing above 0xffff, and Quoted splits larger code points first.
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(codePoint));
  out += escape;
}

// The code point of the UTF-8 sequence at text[i], moving i past it; U+FFFD
// for a byte that starts no well-formed sequence, moving i past that byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  char32_t codePoint = 0;
  const std::size_t length = DecodeUtf8(text.substr(i), codePoint);
  if (length == 0) {
    ++i;
    return 0xfffd;
  }
  i += length;
  return codePoint;
}

// A JSON string of UTF-8 text, in ASCII: every other character as its
// escape, and a byte that is not UTF-8 as U+FFFD, so the document is always
// well formed.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size();) {
    // Taken as unsigned because a plain char may be signed: a byte such as 0xc3 would then be
    // negative, count as below 0x80 and never reach the UTF-8 decoder.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f) {
      if (byte == '"' || byte == '\\') quoted += '\\';
      quoted += text[i++];
      continue;
    }
    const char32_t codePoint = byte < 0x80 ? text[i++] : NextCodePoint(text, i);
    if (codePoint > 0xffff) {
      // JSON escapes hold 16 bits, so a larger code point becomes a surrogate pair. For U+1F600
      // the offset is 0xf600: its upper bits, 0x3d, give d83d and its lower ten bits, 0x200, give
      // de00.
      AppendEscape(0xd800 + ((codePoint - 0x10000) >> 10), quoted);
      AppendEscape(0xdc00 + ((codePoint - 0x10000) & 0x3ff), quoted);
    } else {
      AppendEscape(codePoint, quoted);
    }
  }
  return quoted + "\"";
}

// A problem of a hand-edited page, whose bytes are the book's.
std::string QuotedBookText(const std::string& text) {
  return Quoted(DisplayText(text));
}

// Joins the formatted items as a JSON array, "[]" when there are none. The format must return a
// std::string holding valid JSON, since it is appended as it is.
template <typename Item, typename Format>
std::string List(const std::vector<Item>& items, Format&& format) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + format(items[i]);
  return text + "]";
}

// The members of a JSON object, in the order they are added.
class JsonObject {
 public:
  // Adds a member whose value is already JSON. Neither name nor value is escaped here, so names
  // must be plain literals and free text must go through Text. Returning the object lets calls be
  // chained.
  JsonObject& Raw(std::string_view name, const std::string& json) {
    members_ += (members_.empty() ? "\"" : ", \"") + std::string(name) + "\": " + json;
    return *this;
  }
  JsonObject& Text(std::string_view name, const std::string& text) {
    return Raw(name, Quoted(text));
  }
  JsonObject& Number(std::string_view name, std::int64_t number) {
    return Raw(name, std::to_string(number));
  }
  JsonObject& Flag(std::string_view name, bool value) {
    return Raw(name, value ? "true" : "false");
  }
  std::string Json() const { return "{" + members_ + "}"; }

 private:
  // The members without their braces; while this is empty, no comma is due.
  std::string members_;
};

std::string WordsJson(const std::vector<PageWord>& words) {
  return List(words, [](const PageWord& word) {
    return JsonObject()
        .Text("cipher", word.cipher)
        .Text("solution", word.plain)
        .Number("line", word.line)
        .Number("column", word.column)
        .Json();
  });
}

std::string AlternativeJson(const Alternative& alternative) {
  std::vector<std::string> differing;
  // The words and their differs flags run in parallel, so one index serves both. Only the flagged
  // words are listed, in reading order.
  for (std::size_t i = 0; i < alternative.words.size(); ++i) {
    if (alternative.differs[i]) differing.push_back(alternative.words[i]);
  }
  return JsonObject()
      .Text("reading", Reading(alternative))
      .Text("marked", MarkedReading(alternative))
      .Raw("differing_words", List(differing, Quoted))
      .Json();
}

// A ratio as a JSON number: finite, in six figures.
std::string RatioJson(double ratio) {
  char text[32];
  // JSON has no infinity or NaN, so a ratio that is not finite is written as 1e+300, which a
  // reader can still compare as a very large number.
  std::snprintf(text, sizeof text, "%.6g", std::isfinite(ratio) ? ratio : 1e300);
  return text;
}

std::string RunnerUpJson(const std::optional<RunnerUp>& runnerUp) {
  if (!runnerUp) return "null";
  return JsonObject()
      .Text("reading", Reading(runnerUp->reading))
      .Text("marked", MarkedReading(runnerUp->reading))
      .Raw("ratio", RatioJson(runnerUp->ratio))
      .Flag("exact", runnerUp->exact)
      .Json();
}

void AddSolutions(const PageSolutions& s, JsonObject& page) {
  const DifficultyMeasures& m = s.measures;
  // Stays null when there is no clue list, which a reader can tell from "[]", a list without
  // entries. The same text serves both the "clues" and the "hints" member.
  std::string hints = "null";
  if (s.clues) hints = List(*s.clues, [](const Hint& hint) { return Quoted(HintText(hint)); });
  page.Raw("runner_up", RunnerUpJson(s.runnerUp))
      .Raw("clues", hints)
      .Number("rank", s.rank)
      .Flag("rank_exact", s.rankExact)
      .Flag("search_limit_reached", s.limitReached)
      .Number("solutions", s.readings)
      .Flag("all_solutions_found", s.allReadingsFound)
      .Flag("solution_is_a_reading", s.solutionIsAReading)
      .Raw("alternatives", List(s.alternatives, AlternativeJson))
      .Raw("without_candidates", WordsJson(s.withoutCandidates))
      .Raw("not_in_word_list", WordsJson(s.unlisted))
      .Raw("hints", hints)
      .Flag("hint_search_limit_reached", s.clueLimitReached)
      .Number("candidates_tried", s.tried)
      .Number("difficulty", s.difficulty)
      .Raw("measures", JsonObject()
                           .Number("letters", m.letters)
                           .Number("distinct_letters", m.distinctLetters)
                           .Number("words", m.words)
                           .Number("entry_words", m.entryWords)
                           .Number("branch_points", m.branchPoints)
                           .Json());
}

std::string PageJson(const PageCheck& page) {
  JsonObject json;
  json.Number("page", page.page)
      .Text("cipher", CipherStateName(page.cipher.state))
      .Raw("cipher_problems", List(page.cipher.problems, QuotedBookText))
      .Text("verdict", PageResultText(page))
      .Text("result", PageResultText(page))
      .Flag("sound", page.IsSound());
  // A page without solutions lacks these members altogether, rather than having them as null, so a
  // reader must test for their presence.
  if (page.solutions) AddSolutions(*page.solutions, json);
  return json.Raw("duplicates", List(page.duplicates, [](int p) { return std::to_string(p); }))
      .Json();
}

std::string SummaryJson(const BookCheck& check) {
  const CheckCounts counts = check.Counts();
  return JsonObject()
      .Number("pages", static_cast<std::int64_t>(check.pages.size()))
      .Number("unique", counts.unique)
      .Number("clear", counts.clear)
      .Number("several_solutions", counts.clear + counts.ambiguous)
      .Number("ambiguous", counts.ambiguous)
      .Number("undetermined", counts.undetermined)
      .Number("search_limit_reached", counts.limitReached)
      .Number("no_cipher", counts.noCipher)
      .Number("broken", counts.broken)
      .Number("with_duplicate", counts.withDuplicate)
      .Json();
}

}  // namespace

std::string CheckReportJson(const std::string& bookName, const BookCheck& check) {
  // One page a line, so that a report reads in a terminal too.
  std::string pages = "[";
  for (std::size_t i = 0; i < check.pages.size(); ++i) {
    pages += (i ? ",\n  " : "\n  ") + PageJson(check.pages[i]);
  }
  pages += "\n]";
  return JsonObject()
             .Text("book", bookName)
             .Raw("pages", pages)
             .Raw("summary", SummaryJson(check))
             .Flag("all_sound", check.AllSound())
             .Json() +
         "\n";
}

}  // namespace glimwork::glimbook
