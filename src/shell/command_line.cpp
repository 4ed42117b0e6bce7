/*
 * Reads the program's arguments and builds its usage, help and version texts. Arguments that are
 * not options are joined into one tail, while the first option met decides the request alone. The
 * key section of the help is built from the key table, so a key added there appears without a
 * change here.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "editor/key_table.h"

// The one version of both programs is the project's, CMakeLists.txt's
// PROJECT_VERSION; a build that does not pass it is refused.
#ifndef GLIMWORK_VERSION
#error "GLIMWORK_VERSION comes from PROJECT_VERSION in CMakeLists.txt"
#endif

namespace glimwork {

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  std::vector<std::string_view> words;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Only the first "--" is dropped; a later one is a word like any other.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (optionsEnded || !argument.starts_with('-')) {
      words.push_back(argument);
    } else {
      // An option ends the reading at once, with the tail still empty: "--help --bogus" asks for
      // help and the second option is never looked at. A lone "-" also lands here, as an unknown
      // option.
      if (argument == "--help" || argument == "-h") {
        line.request = CommandLine::Request::Help;
      } else if (argument == "--version" || argument == "-V") {
        line.request = CommandLine::Request::Version;
      } else {
        line.request = CommandLine::Request::UnknownOption;
        line.option = argument;
      }
      return line;
    }
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The words "my" and "book" give the tail "my book", the same as one quoted argument.
    if (i > 0) line.tail += ' ';
    line.tail += words[i];
  }
  return line;
}

std::string UsageLine() {
  return "usage: glimwork [--] NAME";
}

namespace {

// Each thing a key does once, with all its keys: "Delete page  Shift-F10,
// Ctrl-W", in the key table's order.
struct KeysOfPurpose {
  // This only views the text of the key command, which has to outlive the listing; the names are
  // an own string because they grow.
  std::string_view purpose;
  std::string names;
};

std::vector<KeysOfPurpose> KeysByPurpose() {
  std::vector<KeysOfPurpose> listing;
  for (const KeyCommand& command : KeyCommands()) {
    // A linear search keeps the purposes in the order of their first key, which a sorted map would
    // lose.
    auto same = std::find_if(listing.begin(), listing.end(), [&](const KeysOfPurpose& entry) {
      return entry.purpose == command.purpose;
    });
    if (same == listing.end()) {
      listing.push_back({command.purpose, command.name});
    } else {
      same->names += std::string(", ") + command.name;
    }
  }
  return listing;
}

}  // namespace

std::string HelpText() {
  std::string text = UsageLine() +
                     "\n"
                     "       glimwork --help | --version\n"
                     "\n"
                     "Composes cryptogram puzzles in a full-screen terminal editor: the book\n"
                     "NAME of 25 pages, read from NAME.DAT in the current directory (a new,\n"
                     "empty book when there is none) and saved there with Escape.\n"
                     "\n"
                     "Options:\n"
                     "  -h, --help     print this help and exit\n"
                     "  -V, --version  print the version and exit\n"
                     "  --             take the arguments after it as the book name, even\n"
                     "                 when they start with \"-\"\n"
                     "\n"
                     "Keys:\n";
  const std::vector<KeysOfPurpose> keys = KeysByPurpose();
  std::size_t width = 0;
  for (const KeysOfPurpose& entry : keys) width = std::max(width, entry.names.size());
  for (const KeysOfPurpose& entry : keys) {
    // Pads to the longest list of names plus two blanks: with a width of 20, a list of 6
    // characters gets 16.
    text += "  " + entry.names + std::string(width - entry.names.size() + 2, ' ');
    text += std::string(entry.purpose) + '\n';
  }
  text += "\nSee glimwork(1) for more.\n";
  return text;
}

std::string VersionText() {
  // The two are joined as adjacent literals, so GLIMWORK_VERSION has to be defined with its
  // quotes.
  return "glimwork " GLIMWORK_VERSION;
}

}  // namespace glimwork
