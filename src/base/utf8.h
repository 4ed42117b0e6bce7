#pragma once

#include <cstddef>
#include <string_view>

namespace glimwork {

// The length of the UTF-8 sequence at the start of `text` (not empty) and
// its code point, or a length of 0 when it is not well formed (overlong
// forms, surrogates and code points past U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint);

}  // namespace glimwork
