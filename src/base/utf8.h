#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glimwork {

// The UTF-8 character at the start of some bytes, as far as they go.
struct Utf8Sequence {
  enum class Form {
    Whole,     // a well-formed character
    CutShort,  // the bytes end inside a character that may still come whole
    Broken,    // no character: a byte that cannot begin one, or cannot follow
  };
  Form form = Form::Broken;
  // Whole: the character's bytes; CutShort: all the bytes there are;
  // Broken: those before the byte that broke it (at least 1), so that byte
  // is read afresh.
  std::size_t length = 0;
  char32_t codePoint = 0;  // when Whole
};

// Reads the character at the start of `text` (not empty). Overlong forms,
// surrogates and code points past U+10FFFF are Broken at the first byte
// that rules them out.
Utf8Sequence ReadUtf8Sequence(std::string_view text);

// The length of the UTF-8 sequence at the start of `text` (not empty) and
// its code point, or a length of 0 when it is not well formed (overlong
// forms, surrogates and code points past U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint);

// UTF-8 encoding of one code point.
std::string Utf8(char32_t codePoint);

}  // namespace glimwork
