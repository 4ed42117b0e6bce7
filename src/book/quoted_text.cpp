#include "book/quoted_text.h"

#include <cstdio>

#include "base/utf8.h"

namespace glimwork {

namespace {

// The length of the well-formed UTF-8 sequence of two or more bytes at the
// start of `text` whose character is printable, or 0.
std::size_t PrintableSequence(std::string_view text) {
  char32_t codePoint = 0;
  const std::size_t length = DecodeUtf8(text, codePoint);
  if (length < 2) return 0;
  // C1 controls (U+009B is a one-character CSI to many terminals) and the
  // marks that turn the direction of the text shown after them.
  if (codePoint <= 0x9F) return 0;
  if ((codePoint >= 0x202A && codePoint <= 0x202E) ||
      (codePoint >= 0x2066 && codePoint <= 0x2069)) {
    return 0;
  }
  return length;
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string shown = "'";
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      if (const std::size_t length = PrintableSequence(text.substr(at)); length != 0) {
        shown.append(text.substr(at, length));
        at += length;
        continue;
      }
    }
    ++at;
    switch (c) {
      case '\n':
        shown += "\\n";
        continue;
      case '\t':
        shown += "\\t";
        continue;
      case '\r':
        shown += "\\r";
        continue;
      case 0x1B:
        shown += "\\e";
        continue;
      case '\'':
        shown += "\\'";
        continue;
      case '\\':
        shown += "\\\\";
        continue;
      default:
        break;
    }
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    }
  }
  return shown + "'";
}

}  // namespace glimwork
