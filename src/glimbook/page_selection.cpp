/*
 * Turns the text of --pages into page numbers. Each item between commas is read as a single page
 * or a range and marked in a bit set, which is then read from the lowest page up; that gives the
 * order and removes duplicates, so "5,1-2,2" becomes 1, 2, 5.
 */
#include "glimbook/page_selection.h"

#include <bitset>
#include <charconv>
#include <string>

#include "book/puzzle_book.h"
#include "book/quoted_text.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

int PageNumber(std::string_view text, std::string_view whole) {
  int page = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
  // from_chars stops at the first character it cannot use, so the end must be checked too: "3x" is
  // refused, and so is "1-2-3", whose second part is "2-3". A number too large for int also fails
  // here.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw UsageError("--pages: " + Quoted(whole) + " is not a list of pages like 1,3-5");
  }
  if (page < 1 || page > kPages) {
    throw UsageError("--pages: page " + std::string(text) + " is not in the book (1-" +
                     std::to_string(kPages) + ")");
  }
  return page;
}

}  // namespace

std::vector<int> ParsePageSelection(std::string_view text) {
  // One extra bit lets a page number be its own index; bit 0 stays unused.
  std::bitset<kPages + 1> chosen;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // Without another comma the count is still larger than what is left, and substr stops at the
    // end. A trailing comma yields an empty item, which PageNumber refuses.
    const std::string_view item = text.substr(start, comma - start);
    const std::size_t dash = item.find('-');
    const int first = PageNumber(item.substr(0, dash), text);
    const int last =
        dash == std::string_view::npos ? first : PageNumber(item.substr(dash + 1), text);
    if (last < first) {
      throw UsageError("--pages: the range " + std::string(item) + " runs backwards");
    }
    for (int page = first; page <= last; ++page) chosen.set(page);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  std::vector<int> pages;
  for (int page = 1; page <= kPages; ++page) {
    if (chosen.test(page)) pages.push_back(page);
  }
  return pages;
}

std::vector<int> AllPages() {
  std::vector<int> pages;
  for (int page = 1; page <= kPages; ++page) pages.push_back(page);
  return pages;
}

PageChoice PagesOption(const ParsedArguments& parsed) {
  const std::optional<std::string> pages = parsed.Value("pages");
  if (!pages) return {AllPages(), false};
  return {ParsePageSelection(*pages), true};
}

}  // namespace glimwork::glimbook
