#pragma once

#include <string>

#include "solver/book_check.h"

namespace glimwork {

struct App;

// F2: checks the current page as glimbook check does and shows the verdict
// on the frame's top edge until the next key. The word list and the
// language model are read at the first check; where either cannot be read,
// that is what the edge shows. The book is not changed.
void CheckCurrentPage(App& app);

// What F2 shows: the verdict on the current page, or why the word list or
// the model cannot be read (they are read here the first time).
std::string CheckOfCurrentPage(App& app);

// The verdict in one line: "Clear", "Unique", "No cipher", or for an
// ambiguous page the runner-up's differing words with a word either side
// and the clue, "Ambiguous: ...THE [FORM]...; clue K=W", or where that is
// wider than `width`, the clue first: "Ambiguous; clue K=W: [BUT] [HIS]...".
std::string VerdictLine(const PageCheck& check, std::size_t width = std::string::npos);

}  // namespace glimwork
