#include "glimbook/subcommand_table.h"

#include <array>

#include "glimbook/commands.h"

namespace glimwork::glimbook {

namespace {

constexpr std::string_view kListHelp = R"(usage: glimbook list BOOK

Lists the pages of the book that hold text, one line each: the page number,
its state, the count of letters to solve (attribution lines, those holding
"--", not counted) and the start of its text.

States:
  no cipher    the page has text but no cipher (F10 not pressed since the
               last change)
  enciphered   the cipher lines are a sound encipherment of the text
  broken       cipher lines that do not encipher the text with one key in
               which no letter stands for itself (a hand-edited file)
)";

constexpr std::array kSubcommands{
    Subcommand{"list", "list the pages that hold text, with their state", kListHelp, RunList},
};

}  // namespace

std::span<const Subcommand> Subcommands() {
  return kSubcommands;
}

const Subcommand* FindSubcommand(std::string_view name) {
  for (const Subcommand& command : kSubcommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace glimwork::glimbook
