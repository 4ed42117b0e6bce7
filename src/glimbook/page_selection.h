#pragma once

#include <string_view>
#include <vector>

namespace glimwork::glimbook {

// The pages of a --pages value such as "1,3-5": numbers and ranges of book
// pages (1 to 25) separated by commas, in book order, each once. Throws
// UsageError for anything else.
std::vector<int> ParsePageSelection(std::string_view text);

// Every page of the book, 1 to 25.
std::vector<int> AllPages();

}  // namespace glimwork::glimbook
