/*
 * Holds the program's commands as one constant table that ties each name to its summary, its help
 * text and the function that runs it. Subcommands hands out the whole table, and FindSubcommand
 * picks one row by name, so a listing and a lookup cannot disagree. Nothing here changes at run
 * time, so the two may be called in any order. The help texts are written by hand: the options,
 * limits and default paths in them do not follow the code, and a change to a command has to be
 * made here as well.
 */
#include "glimbook/subcommand_table.h"

#include <array>

#include "glimbook/commands.h"

namespace glimwork::glimbook {

namespace {

// The remark that a8 is the smallest paper has to agree with the smallest sizes in
// sheet_measures.h. For a typeface with an advance of 0.6, an A8 sheet is about 147 points wide,
// has 121 between its margins and gives cipher letters of 5.9 points, above the limit of 5.5; A9,
// about 105 wide, gives only 4.2. Raising the limit or widening the margins can make this text
// wrong. In all these raw literals, a closing parenthesis followed directly by a double quote
// would end the text early.
constexpr std::string_view kPdfHelp =
    R"(usage: glimbook pdf BOOK [-o FILE|-] [--paper NAME] [--pages LIST] [--title TEXT]
                    [--clues] [--difficulty] [--words FILE] [--grid] [--groups N]
                    [--no-answers]

Writes a typeset PDF of the book's puzzles: a heading and a line for
solvers, then each page that holds text and a sound cipher as a puzzle
numbered by its page, its cipher lines set large with a mark under each
letter, its attribution (a line starting with "--") in clear under it.
Sheets are filled with whole puzzles, margins and type scaled to the paper.
An answer section at the end gives each solution and its key. A page with
text but no sound cipher is left out, with a warning naming it. The book
itself is never changed. A PDF is not written into a terminal.

Options:
  -o, --output FILE   write to FILE (a regular file replaced in one step, a
                      FIFO or device written into); "-" for standard
                      output. Default: BOOK.pdf beside the book
  --paper NAME        the paper size (a4, letter, a5, legal...; paperconf -a
                      lists them; a8 is the smallest that holds a legible
                      puzzle). Default: the system's (PAPERSIZE,
                      /etc/papersize)
  --pages LIST        only these pages of the book, as in 1,3-5
  --title TEXT        the heading and document title (default: the book's
                      name)
  --clues             under each puzzle, the clue letters that settle it,
                      as glimbook check finds them ("Clue: Q = V")
  --difficulty        the check's difficulty, one to five stars beside each
                      number
  --words FILE        the word list for --clues and --difficulty (default:
                      /usr/share/dict/american-english)
  --grid              under each puzzle, the 26 letters with a box under
                      each, for the key
  --groups N          the cipher's letters only, in groups of N (2 to 10;
                      5 is usual): a patristocrat. The answers keep the words
  --no-answers        leave out the answer section
)";

// The two options described here are the entries of kTextOptions in text_command.cpp, where
// "pages" takes a value and "answers" does not. Neither list is made from the other, so a new
// option goes into both. There is no output option, because RunText writes to the command's output
// stream alone.
constexpr std::string_view kTextHelp = R"(usage: glimbook text BOOK [--pages LIST] [--answers]

Writes the book's puzzles as plain UTF-8 text on standard output, for mail
or a web page: a heading per puzzle, numbered by its page, its cipher lines
and its attribution (a line starting with "--") in clear. A page with text
but no sound cipher is left out, with a warning naming it.

Options:
  --pages LIST   only these pages of the book, as in 1,3-5
  --answers      add an answer section: each solution and its key
)";

// Apart from --output, the options here are those of kSheetOptions, which the pdf command's text
// describes too; a change to that array means an edit to both texts. ReadSheetChoices also refuses
// --words unless --clues or --difficulty is given, which is why the word list is described as
// belonging to those two.
constexpr std::string_view kHtmlHelp =
    R"(usage: glimbook html BOOK [-o FILE|-] [--pages LIST] [--title TEXT] [--clues]
                     [--difficulty] [--words FILE]

Writes the book's puzzles as one web page to solve on a screen: each page
that holds text and a sound cipher is a puzzle, numbered by its page, with
a cell under each cipher letter. A letter typed in a cell fills every cell
of that cipher letter; Check marks wrong letters, Reveal shows the answer,
and what is typed is kept in the browser. The page needs no network and no
other file, and shows the puzzles as text when scripts are off. Its answers
are only masked, not hidden. A page with text but no sound cipher is left
out, with a warning naming it.

Options:
  -o, --output FILE   write to FILE (a regular file replaced in one step, a
                      FIFO or device written into); "-" for standard
                      output. Default: BOOK.html beside the book
  --pages LIST        only these pages of the book, as in 1,3-5
  --title TEXT        the page's heading. Default: the book's name
  --clues             under each puzzle, the letters that settle it (from
                      glimbook check), filled in
  --difficulty        the level from glimbook check, as one to five stars
  --words FILE        the word list of --clues and --difficulty (default:
                      /usr/share/dict/american-english)
)";

// Here --clues and --difficulty take values, while in the sheet options they are plain switches,
// so the add command cannot share kSheetOptions. A difficulty of 2-4 accepts 2, 3 and 4, and a
// lone 3 accepts only 3. The inner brackets of the usage lines show which options belong to
// --only-clear. The 34 characters and six lines are typed in as numbers and need an edit if the
// page's limits change. The é makes this text UTF-8 rather than plain ASCII, so the source has to
// keep that encoding.
constexpr std::string_view kAddHelp = R"(usage: glimbook add BOOK [FILE|-] [--skip]
                    [--only-clear [--difficulty A-B] [--clues N]
                     [--words FILE] [--model FILE]]

Adds the quotations of a UTF-8 text file, or of standard input ("-", or no
FILE), to the book: each paragraph (paragraphs are separated by blank
lines) goes on the next empty page, enciphered with a fresh key in which no
letter stands for itself. A book that does not exist yet is started, under
a file name glimwork can open (STORY.DAT: a book name in capitals, .DAT).

Words are wrapped into lines of at most 34 characters, six lines to a page;
a line starting with "--", an em dash or a horizontal bar is an
attribution and keeps a line of its own, written "-- NAME".
Letters become capitals, typographic quotes, dashes and ellipses their ASCII
forms, and other letters are transliterated (é becomes E); a run of hyphens
outside an attribution becomes one. A paragraph that does not fit on a page,
holds a character that cannot be shown, or has no letter to encipher
outside its attribution is refused, named by its number.

All or nothing: when anything is refused, or the book has too few empty
pages, the book is left as it was. A book open in glimwork is not changed.
The book is saved as glimwork saves it. Prints the pages it filled.

With --only-clear, each quotation is checked as glimbook check does, on
the page and under the key it would get, and only those whose page comes
out unique or clear (or ambiguous but settled by at most N clue letters)
and whose difficulty lies in A-B are added, in order, until the book is
full. It tells how many it took and left. Still all or nothing: a run that
takes none adds nothing and ends with status 1.

Options:
  --skip             leave refused paragraphs out (with a warning) and add
                     the rest
  --only-clear       only quotations that would read clearly
  --difficulty A-B   only difficulties A to B (1 to 5; A alone for one)
  --clues N          also pages that N clue letters or fewer settle (0-6,
                     default 0)
  --words FILE       the check's word list (default: wamerican's)
  --model FILE       the check's language model (default:
                     pocketsphinx-en-us's)
)";

// The state names "no cipher" and "broken" also stand in the check command's text, so a new
// wording belongs in both. The rule about hyphens turns on where they stand: "-- NAME" is an
// attribution and needs no cipher, while a line such as "AND -- SO" makes its page broken.
constexpr std::string_view kListHelp = R"(usage: glimbook list BOOK

Lists the pages of the book that hold text, one line each: the page number,
its state, the count of letters to solve (attribution lines, those starting
with "--", not counted) and the start of its text.

States:
  no cipher    the page has text but no cipher (F10 not pressed since the
               last change)
  enciphered   the cipher lines are a sound encipherment of the text
  broken       cipher lines that do not encipher the text with one key in
               which no letter stands for itself (a hand-edited file), or
               a line of the quotation that holds "--" and so has no cipher
               (only a line starting with "--" is an attribution); a second
               line names what is wrong first
)";

// With the default margin of 10, a text 12 times as likely as the next reading is clear, one
// exactly 10 times as likely is still clear, and one 8 times as likely is ambiguous. Exit status 1
// covers the four other outcomes alike: ambiguous, undetermined, no cipher and broken. Scripts can
// depend on these statuses and on the state names, so treat both as part of the command's
// interface. The word list's path is also spelled out in the pdf and html texts.
constexpr std::string_view kCheckHelp =
    R"(usage: glimbook check BOOK [--pages 1,3-5] [--words FILE] [--model FILE]
                      [--margin R] [--format text|json] [--search-limit N]

Checks that each page holding text is a sound puzzle that a solver can
settle: its cipher is the text enciphered by one key in which no letter
stands for itself, and of the readings of the cipher in which every word is
in the word list, the text is the only one or by far the most likely, as an
English language model weighs them. For each page it reports

  unique        the one reading is the page's text
  clear         the text is at least R times as likely as any other reading
                (the next one is shown, the words that differ in brackets)
  ambiguous     another reading is within R, or more likely: it is shown,
                with the fewest letters to give away (X=G) that settle it
  undetermined  cipher words that no listed word fits (named; the rest of
                the page is still checked), a solution word not in the
                list, or a search that reached its limit first
  no cipher, broken  the page has no cipher, or one that is not sound

with a difficulty from 1 (easy) to 5 (hard) and any other page with the
same text. Attributions (lines starting with "--") are left out.

Options:
  --pages LIST         the pages to check (default: all)
  --words FILE         the word list, one word a line (default:
                       /usr/share/dict/american-english)
  --model FILE         the language model (default: pocketsphinx-en-us's
                       /usr/share/pocketsphinx/model/en-us/en-us.lm.bin)
  --margin R           how many times as likely as any other reading the
                       text must be to be clear, at least 1 (default: 10)
  --format text|json   the report for people (default) or for scripts
  --search-limit N     candidate words tried per page before the search
                       gives up (default: 200000)

Exit status: 0 when every page with text is unique or clear, 1 when any is
not, 2 for a usage error or a book, word list or model that cannot be read.
See glimbook(1) for the rule that reads the word list and for how the
difficulty is rated.
)";

// The order of the rows is the order callers see. Each row is filled by position as name, summary,
// help and function; the first three have the same type, so swapping two of them still compiles
// and shows only in the output. The array's size is deduced from the rows, so adding a command
// needs no count, just a help text and a function that matches RunCommand.
constexpr std::array kSubcommands{
    Subcommand{"pdf", "write a typeset PDF of the puzzles and their answers", kPdfHelp, RunPdf},
    Subcommand{"html", "write the puzzles as a web page to solve in a browser", kHtmlHelp, RunHtml},
    Subcommand{"text", "write the puzzles as plain text", kTextHelp, RunText},
    Subcommand{"add", "add quotations from a text file, enciphered", kAddHelp, RunAdd},
    Subcommand{"list", "list the pages that hold text, with their state", kListHelp, RunList},
    Subcommand{"check", "check that every puzzle reads clearly, with clues and difficulty",
               kCheckHelp, RunCheck},
};

}  // namespace

// The span only points into the constant table, which lasts as long as the program, so callers may
// keep it and have nothing to free.
std::span<const Subcommand> Subcommands() {
  return kSubcommands;
}

const Subcommand* FindSubcommand(std::string_view name) {
  // The loop variable has to stay a reference: the address returned is that of the table's own
  // row, and with a copy it would point at a local that is gone after the return. Names must match
  // in full and in case, so "pdf" is found, while "PDF", "pd" and an empty name run through to
  // nullptr, which the caller has to test for.
  for (const Subcommand& command : kSubcommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace glimwork::glimbook
