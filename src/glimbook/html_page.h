#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glimbook/printable_puzzles.h"

namespace glimwork::glimbook {

struct HtmlRequest {
  std::string title;  // valid UTF-8: the heading and the document's title
  bool clues = false;
  bool difficulty = false;  // each puzzle's notes hold them when asked for
};

// The puzzles as one self-contained web page: each puzzle's cipher in the
// text form (shown as it is when scripts are off), turned by the page's own
// script into rows of entry cells. The answers are in the page, masked so
// that its source does not show them; a Content-Security-Policy lets
// nothing be fetched.
std::string PuzzleHtml(const std::vector<PrintablePuzzle>& puzzles, const HtmlRequest& request);

// The answer of a puzzle as the page holds it: for each cipher letter A to
// Z its plain letter or "-", masked and in base64.
std::string MaskedAnswer(const PrintablePuzzle& puzzle);

// The page's style sheet and script, as they go inside their elements.
std::string_view PageStyle();
std::string_view PageScript();

}  // namespace glimwork::glimbook
