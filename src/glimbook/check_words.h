#pragma once

#include <string>

#include "solver/book_check.h"

namespace glimwork::glimbook {

// The verdict of a page, the same words in both reports: "unique",
// "clear", "ambiguous", "undetermined", "no cipher", "broken".
std::string PageResultText(const PageCheck& page);

// A count of readings: "no reading", "unique", "3 solutions", or "4 or more
// solutions" when the search stopped before it had them all.
std::string ReadingsText(int readings, bool allFound);

// The differing words of an alternative reading marked: "A [CAT] SAT".
std::string MarkedReading(const Alternative& alternative);
// The same cut to the differing words with a word either side:
// "... THE [FORM] BUT ...".
std::string MarkedExcerpt(const Alternative& alternative);
// The reading as plain words.
std::string Reading(const Alternative& alternative);

std::string HintText(const Hint& hint);
// "K=T A=B".
std::string CluesText(const std::vector<Hint>& clues);

// A likelihood ratio for people: "250", "3.2", "more than a million".
std::string RatioText(double ratio);

// How the runner-up compares, or why there is none: "next reading 250
// times less likely: ... THE [FORM] ...", or for an ambiguous page
// "... [FORM] ... is about as likely; clue K=W settles it".
std::string JudgementText(const PageSolutions& solutions);

}  // namespace glimwork::glimbook
