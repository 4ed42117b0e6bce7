#pragma once

#include <string>
#include <string_view>

namespace glimwork {

// An argument, or a name made from one, as a message on standard error
// echoes it: in single quotes, and never able to act on the terminal. A
// line feed, tab, carriage return and Escape are shown as \n, \t, \r, \e,
// every other control byte (C0, DEL, and C1 in UTF-8) and every byte that
// is not part of valid UTF-8 as \xNN; a quote and a backslash get a
// backslash. Printable characters, accented letters included, stay as
// they are. The one function for every program of the project.
std::string Quoted(std::string_view text);

}  // namespace glimwork
