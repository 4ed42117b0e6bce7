/*
 * Turns the judgement of a page into one line for the frame's top edge. CheckOfCurrentPage loads
 * the word list and model if they are not yet held, has the page judged and passes the result to
 * VerdictLine, which adds the rival reading and the clues to an ambiguous verdict. A failed load
 * takes the same way to the edge as a verdict, as plain text.
 */
#include "editor/check_page.h"

#include <algorithm>

#include "editor/app.h"
#include "editor/frame_notice.h"
#include "solver/check_resources.h"

namespace glimwork {

namespace {

// The runner-up's words from one before its first differing word to one
// after its last, the differing ones in brackets.
std::string DifferingPart(const Alternative& reading) {
  const auto& differs = reading.differs;
  const auto first = std::find(differs.begin(), differs.end(), true);
  // With no differing word there is nothing to show; the return also keeps an empty list from the
  // size() - 1 below, which would wrap.
  if (first == differs.end()) return "";
  const auto last = std::find(differs.rbegin(), differs.rend(), true);
  // The sum is signed so that a difference in the first word gives -1 and is raised to 0.
  const std::size_t from = std::max<std::ptrdiff_t>(0, first - differs.begin() - 1);
  // Counting from the back gives the index after the last differing word, held to the last word.
  // Of six words with 2 and 3 differing (from 0), from is 1 and to is 4, so both ends get dots.
  const std::size_t to = std::min(differs.size() - 1, differs.size() - (last - differs.rbegin()));
  std::string text = from > 0 ? "..." : "";
  for (std::size_t i = from; i <= to; ++i) {
    if (i > from) text += ' ';
    text += differs[i] ? "[" + reading.words[i] + "]" : reading.words[i];
  }
  if (to + 1 < differs.size()) text += "...";
  return text;
}

std::string CluesPart(const PageSolutions& solutions) {
  // No clues has two meanings: they were sought and none was found, which is told, or they were
  // not sought, which adds nothing.
  if (!solutions.clues) return solutions.cluesSought ? "; no clue of 6 letters settles it" : "";
  std::string text = solutions.clues->size() == 1 ? "; clue " : "; clues ";
  for (std::size_t i = 0; i < solutions.clues->size(); ++i) {
    const Hint hint = (*solutions.clues)[i];
    text += (i ? ", " : "") + std::string{hint.cipher, '=', hint.plain};
  }
  return text;
}

// Why the check cannot run, short enough for the edge: what to install
// for a default file that is missing, else the whole failure.
std::string UnreadText(const ResourceLoad& load) {
  if (load.missingPackage) {
    return std::string("No ") + load.unread + ": install " + load.missingPackage;
  }
  return load.failure;
}

}  // namespace

std::string VerdictLine(const PageCheck& check, std::size_t width) {
  // Empty is told before VerdictOf is asked, so an empty page gets its own words.
  if (check.cipher.state == CipherState::Empty) return "Nothing to check: the page is empty";
  switch (VerdictOf(check)) {
    case PageVerdict::Unique:
      return "Unique";
    case PageVerdict::Clear:
      return "Clear";
    case PageVerdict::Ambiguous: {
      // This case and Undetermined read solutions without a test, so VerdictOf may give them only
      // when it is set.
      const PageSolutions& solutions = *check.solutions;
      const std::string rival =
          solutions.runnerUp ? ": " + DifferingPart(solutions.runnerUp->reading) : "";
      const std::string clues = CluesPart(solutions);
      // Where both do not fit, the clue comes first: it is what settles the
      // page.
      if (std::string("Ambiguous").size() + rival.size() + clues.size() <= width) {
        return "Ambiguous" + rival + clues;
      }
      // The cut takes the end of the line, so the rival's words are lost before the clues.
      return ("Ambiguous" + clues + rival).substr(0, width);
    }
    case PageVerdict::Undetermined:
      // Words missing from the list are told ahead of the search limit, and only the first is
      // named.
      if (!check.solutions->withoutCandidates.empty()) {
        return "Undetermined: not in the word list: " + check.solutions->withoutCandidates[0].plain;
      }
      if (check.solutions->limitReached) return "Undetermined: search limit reached";
      return "Undetermined";
    case PageVerdict::NoCipher:
      return "No cipher";
    case PageVerdict::Broken:
      return "Broken cipher";
  }
  return "";
}

std::string CheckOfCurrentPage(App& app) {
  const std::size_t width = static_cast<std::size_t>(TopEdgeRoom(app.layout));
  if (!app.checkResources) {
    ResourceLoad load = LoadCheckResources(app.files, app.checkWordListPath, app.checkModelPath);
    // Nothing is stored on failure, so the next F2 tries to load again.
    if (!load.resources) return UnreadText(load);
    app.checkResources = std::move(load.resources);
  }
  const PageCheck check = JudgePage(app.book, app.edit.CurrentPage, app.checkResources->list,
                                    *app.checkResources->model, {});
  return VerdictLine(check, width);
}

void CheckCurrentPage(App& app) {
  ShowFailureOnFrame(app, CheckOfCurrentPage(app));
}

}  // namespace glimwork
