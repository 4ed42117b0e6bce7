#pragma once

#include <string>

namespace glimwork::glimbook {

// A line of the book as UTF-8 for a reader of today. The editor writes only
// printable ASCII; other bytes of a hand-edited file are the PC character
// set (code page 437) that the editor shows them as, and control bytes
// become blanks.
std::string DisplayText(const std::string& bookText);

// A name of the file system, or a text from the command line, as valid
// UTF-8 that a document can hold (bytes that are not UTF-8 replaced).
std::string ValidUtf8(const std::string& text);

}  // namespace glimwork::glimbook
