#pragma once

#include <span>
#include <string_view>

#include "glimbook/subcommand.h"

namespace glimwork::glimbook {

// Every command of the program, in the order `glimbook --help` lists them.
std::span<const Subcommand> Subcommands();

// The command of that name, or nullptr.
const Subcommand* FindSubcommand(std::string_view name);

}  // namespace glimwork::glimbook
