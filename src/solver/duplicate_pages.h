#pragma once

#include <array>
#include <string>
#include <vector>

#include "book/puzzle_book.h"

namespace glimwork {

// A page's solution as one text: its lines joined, runs of blanks made one,
// so that the same quotation wrapped otherwise still counts as the same.
std::string SolutionText(const PuzzleBook& book, int page);

// For each page, the other pages whose solution is the same text; empty
// pages have none.
std::array<std::vector<int>, kPages + 1> DuplicatePages(const PuzzleBook& book);

}  // namespace glimwork
