#pragma once

#include <string>

namespace glimwork {

// How the console writes a number and the settings file keeps one: a sign
// place, the digits and one trailing blank, so 7 is " 7 ".
std::string NumberText(int value);

}  // namespace glimwork
