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

constexpr std::string_view kCheckHelp =
    R"(usage: glimbook check BOOK [--pages 1,3-5] [--words FILE] [--format text|json]
                      [--search-limit N]

Checks that each page holding text is a sound puzzle with one answer: its
cipher is the text enciphered by one key in which no letter stands for
itself, and the cipher has one reading only in which every word is in the
word list. For each page it reports

  unique                the one reading is the page's text
  N solutions           other readings fit too; up to three are shown, the
                        words that differ in brackets, with the fewest
                        letters to give away (X=G) that leave one
  undetermined          cipher words that no listed word fits (named; the
                        rest of the page is still checked), or no reading
                        that is the page's text
  search limit reached  the search gave up on the page
  no cipher, broken     the page has no cipher, or one that is not sound

with a difficulty from 1 (easy) to 5 (hard) and any other page with the
same text. Lines holding "--" (attributions) are left out.

Options:
  --pages LIST         the pages to check (default: all)
  --words FILE         the word list, one word a line (default:
                       /usr/share/dict/american-english)
  --format text|json   the report for people (default) or for scripts
  --search-limit N     candidate words tried per page before the search
                       gives up (default: 200000)

Exit status: 0 when every page with text is soundly enciphered and unique,
1 when any is not, 2 for a usage error or a book or word list that cannot
be read. See glimbook-check(1) for the rule that reads the word list and
for how the difficulty is rated.
)";

constexpr std::array kSubcommands{
    Subcommand{"list", "list the pages that hold text, with their state", kListHelp, RunList},
    Subcommand{"check", "check that every puzzle has one answer, with hints and difficulty",
               kCheckHelp, RunCheck},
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
