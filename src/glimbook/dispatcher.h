#pragma once

#include <string>
#include <vector>

#include "glimbook/subcommand.h"

namespace glimwork::glimbook {

// The whole program on its arguments (argv without the program name):
// --help, --version, or a command. Returns the exit status.
int RunGlimbook(const std::vector<std::string>& arguments, CommandStreams& streams);

}  // namespace glimwork::glimbook
