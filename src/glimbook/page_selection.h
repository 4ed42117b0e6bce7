#pragma once

#include <string_view>
#include <vector>

#include "glimbook/option_parser.h"

namespace glimwork::glimbook {

// The pages of a --pages value such as "1,3-5": numbers and ranges of book
// pages (1 to 25) separated by commas, in book order, each once. Throws
// UsageError for anything else.
std::vector<int> ParsePageSelection(std::string_view text);

// Every page of the book, 1 to 25.
std::vector<int> AllPages();

// The pages a command works on: those of its --pages option, or all.
struct PageChoice {
  std::vector<int> pages;
  bool chosen = false;  // named by --pages
};
PageChoice PagesOption(const ParsedArguments& parsed);

}  // namespace glimwork::glimbook
