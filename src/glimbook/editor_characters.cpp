/*
 * Finds printable ASCII for one Unicode character, trying the cheapest answer first: ASCII itself,
 * then a fixed table of spaces, quotes and dashes, and last glibc's iconv. The table settles its
 * characters without depending on the locale data. Callers must tell two results apart: an empty
 * string means that the character is dropped, while nullopt means that it has no form in the
 * editor.
 */
#include "glimbook/editor_characters.h"

#include <iconv.h>
#include <locale.h>

namespace glimwork::glimbook {

namespace {

bool IsPrintableAscii(const std::string& text) {
  // Bytes of 128 and more fail either way: as negative values below 32 where char is signed, above
  // 126 where it is not.
  for (char c : text) {
    if (c < 32 || c > 126) return false;
  }
  return true;
}

// glibc's transliteration to ASCII. Its tables belong to the locale, so it
// runs under C.UTF-8 whatever locale the program was started in; "?" is its
// answer for a character it has no ASCII form for.
std::optional<std::string> Transliterated(std::string_view encoded) {
  // Both statics are set up once, on the first call, and kept for the life of the program. The
  // locale must come first, because opening the converter uses it.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  static const iconv_t converter = [] {
    const locale_t previous = uselocale(utf8);
    const iconv_t opened = iconv_open("ASCII//TRANSLIT", "UTF-8");
    uselocale(previous);
    return opened;
  }();
  if (utf8 == nullptr || converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(encoded);
  // A result longer than 32 bytes makes iconv fail, which ends as nullopt and not as a cut-off
  // text.
  char out[32];
  char* inPointer = in.data();
  char* outPointer = out;
  std::size_t inLeft = in.size();
  std::size_t outLeft = sizeof out;
  // uselocale changes the locale of the calling thread only; the previous one is put back right
  // after the conversion, before any return.
  const locale_t previous = uselocale(utf8);
  // Puts the converter back in its initial state, so that a call that failed halfway cannot affect
  // this one.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  uselocale(previous);
  const std::string ascii(out, outPointer);
  if (result == static_cast<std::size_t>(-1) || ascii.empty()) return std::nullopt;
  // A "?" can be taken as failure because a real question mark is ASCII and was answered by
  // EditorCharacters before it got here.
  if (ascii.find('?') != std::string::npos || !IsPrintableAscii(ascii)) return std::nullopt;
  return ascii;
}

}  // namespace

std::optional<std::string> EditorCharacters(char32_t c, std::string_view encoded) {
  if (c == '\t' || c == '\v' || c == '\f') return " ";
  if (c >= 32 && c < 127) return std::string(1, static_cast<char>(c));
  // Catches what the two tests above left: the other codes below 32, line feed among them, and 127
  // to 0x9F.
  if (c < 0xA0) return std::nullopt;  // control characters
  switch (c) {
    case 0x00A0:  // no-break space
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return " ";
    case 0x00AD:  // soft hyphen
    case 0x200B:  // zero-width space
    case 0xFEFF:  // byte-order mark
      return "";
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2039:
    case 0x203A:
    case 0x2032:
      return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x00AB:
    case 0x00BB:
    case 0x2033:
      return "\"";
    case 0x2026:
      return "...";
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
    case 0xFE58:
    case 0xFE63:
    case 0xFF0D:
      return "-";
    default:
      return Transliterated(encoded);
  }
}

}  // namespace glimwork::glimbook
