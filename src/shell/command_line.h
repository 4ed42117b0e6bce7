#pragma once

#include <string>

#include "book/book_name.h"

namespace glimwork {

// What the arguments ask for. An argument before "--" that starts with "-"
// is an option; the first one decides. After "--" every argument is a word
// of the book name, as it stands; the words are joined by single blanks
// into the command tail, as one line.
struct CommandLine {
  enum class Request { Edit, Help, Version, UnknownOption };
  Request request = Request::Edit;
  std::string tail;    // Edit: the book name's words joined by single blanks
  std::string option;  // UnknownOption: the argument refused
};
CommandLine ReadCommandLine(int argc, const char* const* argv);

// One line, without its line end.
std::string UsageLine();
// The usage, the options and every key with what it does, for --help.
std::string HelpText();
// "glimwork" and the version, for --version.
std::string VersionText();

}  // namespace glimwork
