#pragma once

#include <string>

#include "solver/book_check.h"

namespace glimwork::glimbook {

// The report of `glimbook check` for people: one line per page, its
// alternatives, hints and duplicates indented under it, and a summary.
std::string CheckReportText(const BookCheck& check);

// The same as a JSON document, for scripts.
std::string CheckReportJson(const std::string& bookName, const BookCheck& check);

}  // namespace glimwork::glimbook
