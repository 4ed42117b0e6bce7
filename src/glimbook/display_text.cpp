#include "glimbook/display_text.h"

#include <glib.h>
#include <iconv.h>

namespace glimwork::glimbook {

namespace {

bool IsPrintableAscii(unsigned char c) {
  return c >= 32 && c < 127;
}

// One byte of code page 437 as UTF-8, or "?" where iconv does not know it.
std::string Cp437Character(char byte) {
  static const iconv_t converter = iconv_open("UTF-8", "CP437");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "?";
  char in[1] = {byte};
  char out[8];
  char* inPointer = in;
  char* outPointer = out;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) ==
      static_cast<std::size_t>(-1)) {
    return "?";
  }
  return std::string(out, outPointer);
}

}  // namespace

std::string DisplayText(const std::string& bookText) {
  std::string text;
  text.reserve(bookText.size());
  for (char byte : bookText) {
    const auto c = static_cast<unsigned char>(byte);
    if (IsPrintableAscii(c)) {
      text += byte;
    } else if (c < 32 || c == 127) {
      text += ' ';
    } else {
      text += Cp437Character(byte);
    }
  }
  return text;
}

std::string ValidUtf8(const std::string& text) {
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

}  // namespace glimwork::glimbook
