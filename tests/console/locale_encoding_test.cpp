/*
 * Runs LocaleIsUtf8 over a table of LC_ALL, LC_CTYPE and LANG values. The first of the three that
 * is neither null nor empty decides alone, by whether its encoding part is UTF-8, also spelt utf8.
 */
#include "console/locale_encoding.h"

#include <gtest/gtest.h>

namespace glimwork {
namespace {

struct LocaleCase {
  const char *lcAll, *lcCtype, *lang;
  bool utf8;
};

TEST(LocaleIsUtf8, TheFirstLocaleSetNamesTheEncoding) {
  const LocaleCase cases[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, "en_GB.UTF-8", true},
      {nullptr, nullptr, "de_DE.utf8", true},
      {nullptr, nullptr, "C.UTF-8", true},
      {nullptr, nullptr, "sr_RS.UTF-8@latin", true},
      {nullptr, nullptr, "en_US", false},
      {nullptr, nullptr, "fr_FR.ISO-8859-1", false},
      {nullptr, nullptr, "C", false},
      {"C", nullptr, "en_GB.UTF-8", false},      // LC_ALL first
      {"", "en_GB.UTF-8", "C", true},            // an empty one counts as unset
      {nullptr, "POSIX", "en_GB.UTF-8", false},  // LC_CTYPE before LANG
      {nullptr, nullptr, "en_GB.UTF-16", false},
  };
  for (const LocaleCase& c : cases) {
    // A null marks a variable that is not set; it prints as - because streaming a null char
    // pointer is undefined.
    EXPECT_EQ(LocaleIsUtf8(c.lcAll, c.lcCtype, c.lang), c.utf8)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcCtype ? c.lcCtype : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace glimwork
