#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimwork::glimbook {

// A quotation laid out for a page: at most six lines of at most 34
// characters of printable ASCII, letters in capitals. A line starting with
// "--" is an attribution; no other line holds two hyphens in a row.
struct Quotation {
  int paragraph = 0;  // its number in the input, from 1
  std::vector<std::string> lines;
};

// A paragraph that cannot go on a page, and why.
struct Refusal {
  int paragraph = 0;
  std::string reason;
};

struct QuotationInput {
  std::vector<Quotation> quotations;
  std::vector<Refusal> refusals;
};

// Reads UTF-8 text in which blank lines separate paragraphs, one quotation
// each. Words are wrapped into lines of at most 34 characters; a line that
// starts with "--", an em dash or a horizontal bar (an attribution) keeps a
// line of its own, written "-- NAME". Letters are
// upper-cased, typographic quotes, dashes and ellipses become their ASCII
// forms, other characters are transliterated; a paragraph with a character
// that cannot be shown, a word too long for a line, or more lines than a
// page holds is refused.
QuotationInput ReadQuotations(std::string_view utf8);

}  // namespace glimwork::glimbook
