#pragma once

#include <string>
#include <string_view>

#include "book/colour_scheme.h"

namespace glimwork {

inline constexpr const char* kSettingsFileName = "glimwork.cfg";

// Fills the scheme from a settings file's first five values. A value that is
// not a decimal integer, or a colour the console would refuse, keeps that
// setting's default. Fatal "Input past end of file" with fewer than five.
void ReadSettingsFile(std::string_view content, ColourScheme& colours);
// The five settings as number lines.
std::string SettingsFileText(const ColourScheme& colours);

}  // namespace glimwork
