/*
 * Puts verdicts, readings, clues and likelihood ratios into words for the reports. JudgementText
 * draws the pieces together: it picks a sentence by verdict, rounds the ratio with RatioText, cuts
 * the runner-up down with MarkedExcerpt and, for an ambiguous page, ends with what the search for
 * clues gave.
 */
#include "glimbook/check_words.h"

#include <cmath>
#include <cstdio>

namespace glimwork::glimbook {

std::string PageResultText(const PageCheck& page) {
  return VerdictName(VerdictOf(page));
}

std::string ReadingsText(int readings, bool allFound) {
  if (readings == 0) return "no reading";
  if (readings == 1) return "unique";
  return std::to_string(readings) + (allFound ? " solutions" : " or more solutions");
}

std::string MarkedReading(const Alternative& alternative) {
  std::string text;
  for (std::size_t i = 0; i < alternative.words.size(); ++i) {
    if (i > 0) text += ' ';
    text += alternative.differs[i] ? "[" + alternative.words[i] + "]" : alternative.words[i];
  }
  return text;
}

std::string MarkedExcerpt(const Alternative& alternative) {
  const std::size_t count = alternative.words.size();
  std::vector<bool> shown(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    if (!alternative.differs[i]) continue;
    // Marks the word and its neighbours. The first word is treated apart because i is unsigned and
    // 0 - 1 would wrap to a huge index, leaving the loop without a pass.
    for (std::size_t j = i == 0 ? 0 : i - 1; j <= i + 1 && j < count; ++j) shown[j] = true;
  }
  std::string text;
  bool gap = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!shown[i]) {
      gap = true;
      continue;
    }
    // Skipped words collapse into one "...", whatever their number. With A B C D E F and only D
    // differing, C to E are shown and the text is "... C [D] E ...".
    if (gap || !text.empty()) text += text.empty() ? "... " : (gap ? " ... " : " ");
    gap = false;
    text += alternative.differs[i] ? "[" + alternative.words[i] + "]" : alternative.words[i];
  }
  if (gap) text += " ...";
  return text;
}

std::string Reading(const Alternative& alternative) {
  std::string text;
  for (const std::string& word : alternative.words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::string HintText(const Hint& hint) {
  // The braces make a string of three characters, such as "K=T"; joining the characters with +
  // would add up their codes.
  return std::string{hint.cipher, '=', hint.plain};
}

std::string CluesText(const std::vector<Hint>& clues) {
  std::string text;
  for (const Hint& clue : clues) {
    if (!text.empty()) text += ' ';
    text += HintText(clue);
  }
  return text;
}

std::string RatioText(double ratio) {
  if (ratio >= 1e6) return "more than a million";
  char text[32];
  // The limit is 9.95 and not 10 because one decimal would round 9.96 to "10.0"; this way it reads
  // "10".
  std::snprintf(text, sizeof text, ratio < 9.95 ? "%.1f" : "%.0f", ratio);
  return text;
}

namespace {

std::string ClueSentence(const PageSolutions& solutions) {
  // Clues that were found come first, then a search cut short, then one that ended without
  // success. If none was sought, nothing is added.
  if (solutions.clues) {
    const bool one = solutions.clues->size() == 1;
    return (one ? "; clue " : "; clues ") + CluesText(*solutions.clues) +
           (one ? " settles it" : " settle it");
  }
  if (solutions.clueLimitReached) return "; the search for a clue reached its limit";
  if (solutions.cluesSought) {
    return "; no clue of up to " + std::to_string(kMostHints) + " letters settles it";
  }
  return "";
}

}  // namespace

std::string JudgementText(const PageSolutions& solutions) {
  const std::optional<RunnerUp>& next = solutions.runnerUp;
  switch (solutions.verdict) {
    case SolutionVerdict::Unique:
      return "";
    case SolutionVerdict::Clear:
      if (!next) return "no other reading found; search limit reached";
      return "next reading " + RatioText(next->ratio) +
             " times less likely: " + MarkedExcerpt(next->reading);
    case SolutionVerdict::Ambiguous: {
      // An ambiguous page must have a runner-up, which is read here without a test. The ratio says
      // how much less likely it is: 0.5 is turned over to "2.0 times more likely", 1.2 is "about
      // as likely" and 3.2 is "only 3.2 times less likely".
      std::string text = MarkedExcerpt(next->reading);
      if (next->ratio < 1 / 1.5) {
        text += " is " + RatioText(1 / next->ratio) + " times more likely";
      } else if (next->ratio < 1.5) {
        text += " is about as likely";
      } else {
        text += " is only " + RatioText(next->ratio) + " times less likely";
      }
      return text + ClueSentence(solutions);
    }
    case SolutionVerdict::Undetermined:
      return solutions.limitReached ? "search limit reached" : "";
  }
  return "";
}

}  // namespace glimwork::glimbook
