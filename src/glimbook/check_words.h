#pragma once

#include <string>

#include "solver/book_check.h"

namespace glimwork::glimbook {

// The short result of a page, the same words in both reports: "unique",
// "3 solutions", "4 or more solutions", "undetermined", "search limit
// reached", "no cipher", "broken".
std::string PageResultText(const PageCheck& page);

// A count of readings: "no reading", "unique", "3 solutions", or "4 or more
// solutions" when the search stopped before it had them all.
std::string ReadingsText(int readings, bool allFound);

// The differing words of an alternative reading marked: "A [CAT] SAT".
std::string MarkedReading(const Alternative& alternative);
// The reading as plain words.
std::string Reading(const Alternative& alternative);

std::string HintText(const Hint& hint);

}  // namespace glimwork::glimbook
