/*
 * Lays out the check for people to read. Each page gets a verdict line, then indented lines for
 * cipher problems, words outside the list, other readings and duplicates, as far as it has them; a
 * summary line closes the report. The helpers either return a piece of text or append whole lines
 * to the caller's, and the wording of verdicts and readings comes from check_words.
 */
#include "glimbook/check_report.h"

#include "glimbook/check_words.h"
#include "glimbook/display_text.h"

namespace glimwork::glimbook {

namespace {

// "XQZ (CAT), PLM (DOG)".
std::string WordsNamed(const std::vector<PageWord>& words) {
  std::string text;
  for (const PageWord& word : words) {
    text += (text.empty() ? "" : ", ") + word.cipher + " (" + word.plain + ")";
  }
  return text;
}

std::string PageNumbers(const std::vector<int>& pages) {
  std::string text;
  for (int page : pages) text += (text.empty() ? "" : ", ") + std::to_string(page);
  return text;
}

// The cipher words no listed word fits, and how the rest of the page fares.
void WordsWithoutCandidates(const PageSolutions& solutions, std::string& text) {
  if (solutions.withoutCandidates.empty()) return;
  text += "  no listed word fits: " + WordsNamed(solutions.withoutCandidates) + "\n";
  text +=
      "  the rest of the page: " + ReadingsText(solutions.readings, solutions.allReadingsFound) +
      "\n";
}

void SolutionLines(const PageSolutions& solutions, std::string& text) {
  WordsWithoutCandidates(solutions, text);
  // Only the sizes are compared. With 2 words unlisted and 2 without candidates the line is left
  // out; with 3 unlisted it appears and names all three.
  if (solutions.unlisted.size() > solutions.withoutCandidates.size()) {
    text += "  not in the word list: " + WordsNamed(solutions.unlisted) + "\n";
  }
  // Clear and ambiguous pages name their runner-up on the verdict line, so the alternatives are
  // listed only where no such judgement was reached.
  if (solutions.verdict != SolutionVerdict::Undetermined) return;
  for (const Alternative& alternative : solutions.alternatives) {
    text += "  also: " + MarkedReading(alternative) + "\n";
  }
}

// "clear (next reading ...), difficulty 2", "ambiguous: ...; difficulty 3".
std::string VerdictLine(const PageCheck& page) {
  // The judgement of an ambiguous page is a clause with a semicolon of its own, so it follows a
  // colon instead of standing in brackets. An empty judgement leaves no brackets: "unique,
  // difficulty 2".
  std::string text = PageResultText(page);
  if (!page.solutions) return text;
  const PageSolutions& solutions = *page.solutions;
  const std::string judgement = JudgementText(solutions);
  const std::string difficulty = "difficulty " + std::to_string(solutions.difficulty);
  if (solutions.verdict == SolutionVerdict::Ambiguous) {
    return text + ": " + judgement + "; " + difficulty;
  }
  if (!judgement.empty()) text += " (" + judgement + ")";
  return text + ", " + difficulty;
}

std::string SummaryLine(const BookCheck& check) {
  const CheckCounts counts = check.Counts();
  // The unique count is given even at zero, so the colon always has something after it. The other
  // counts appear only above zero, as in "3 pages checked: 2 unique, 1 clear".
  std::string text = std::to_string(check.pages.size()) +
                     (check.pages.size() == 1 ? " page checked: " : " pages checked: ") +
                     std::to_string(counts.unique) + " unique";
  auto add = [&](int count, const char* what) {
    if (count > 0) text += ", " + std::to_string(count) + " " + what;
  };
  add(counts.clear, "clear");
  add(counts.ambiguous, "ambiguous");
  add(counts.undetermined, "undetermined");
  add(counts.limitReached, "search limit reached");
  add(counts.noCipher, "no cipher");
  add(counts.broken, "broken");
  add(counts.withDuplicate, "with a duplicate");
  return text + "\n";
}

}  // namespace

std::string CheckReportText(const BookCheck& check) {
  std::string text;
  for (const PageCheck& page : check.pages) {
    text += "page " + std::to_string(page.page) + ": " + VerdictLine(page) + "\n";
    for (const std::string& problem : page.cipher.problems) {
      text += "  " + DisplayText(problem) + "\n";
    }
    if (page.solutions) SolutionLines(*page.solutions, text);
    if (!page.duplicates.empty()) {
      text += "  same solution as page " + PageNumbers(page.duplicates) + "\n";
    }
  }
  return text + SummaryLine(check);
}

}  // namespace glimwork::glimbook
