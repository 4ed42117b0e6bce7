/*
 * Converts text of uncertain encoding to UTF-8, byte by byte for book lines and through GLib for
 * names and command-line texts.
 */
#include "glimbook/display_text.h"

#include <glib.h>

#include "base/cp437.h"

namespace glimwork::glimbook {

namespace {

bool IsPrintableAscii(unsigned char c) {
  return c >= 32 && c < 127;
}

}  // namespace

std::string DisplayText(const std::string& bookText) {
  std::string text;
  text.reserve(bookText.size());
  for (char byte : bookText) {
    // Where char is signed, bytes from 128 up are negative and would pass for control characters
    // without this cast.
    const auto c = static_cast<unsigned char>(byte);
    if (IsPrintableAscii(c)) {
      text += byte;
    } else if (c < 32 || c == 127) {
      text += ' ';
    } else {
      text += Cp437Utf8(c);
    }
  }
  return text;
}

std::string ValidUtf8(const std::string& text) {
  // GLib returns a newly allocated string, which is copied and then freed with g_free.
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

}  // namespace glimwork::glimbook
