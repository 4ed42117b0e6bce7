/*
 * Turns a command's book argument into a directory, a file name, the name to show and a title.
 * LocateBook takes an argument with a slash or a dot as a path, and puts any other through
 * BuildFileStem and FileStemError. Beside names further files from the title, while the last two
 * functions hold file names against those same two name rules.
 */
#include "glimbook/book_argument.h"

#include <strings.h>

#include "base/path_parts.h"
#include "book/book_name.h"
#include "book/quoted_text.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

constexpr std::string_view kBookExtension = ".DAT";

bool IsPath(const std::string& argument) {
  return argument.find_first_of("/.") != std::string::npos;
}

bool HasBookExtension(const std::string& fileName) {
  // Longer, not equal, so a file named just ".DAT" keeps that as its title instead of an empty
  // one.
  return fileName.size() > kBookExtension.size() &&
         strcasecmp(fileName.c_str() + fileName.size() - kBookExtension.size(),
                    kBookExtension.data()) == 0;
}

// The book's name: a book file's name without its ".DAT"; any other file
// (STORY.SAV, an emergency copy) keeps its whole name, so that a file made
// beside it never takes the place of the one made for the book itself.
std::string TitleOf(const std::string& fileName) {
  return HasBookExtension(fileName) ? fileName.substr(0, fileName.size() - kBookExtension.size())
                                    : fileName;
}

}  // namespace

std::string BookLocation::Beside(const std::string& extension) const {
  const std::string name = title + extension;
  // For "./STORY.DAT" the slash in shownName keeps the directory in the result.
  return directory == "." && shownName.find('/') == std::string::npos ? name
                                                                      : directory + "/" + name;
}

BookLocation LocateBook(const std::string& argument) {
  if (IsPath(argument)) {
    BookLocation location;
    location.directory = DirectoryPart(argument);
    location.fileName = LastPart(argument);
    if (location.fileName.empty()) {
      throw UsageError(Quoted(argument) + " names a directory, not a book file");
    }
    location.shownName = argument;
    location.title = TitleOf(location.fileName);
    return location;
  }
  const std::string name = BuildFileStem(argument);
  if (const std::string error = FileStemError(name); !error.empty()) {
    throw UsageError(argument.empty() ? "the book name is empty" : Quoted(argument) + ": " + error);
  }
  return BookLocation{".", name + ".DAT", name + ".DAT", name};
}

bool EditorCanOpen(const std::string& fileName) {
  // Case counts here, unlike in HasBookExtension: "STORY.dat" gets the title "STORY" but is
  // refused.
  if (fileName.size() <= kBookExtension.size() || !fileName.ends_with(kBookExtension)) return false;
  const std::string name = TitleOf(fileName);
  return FileStemError(name).empty() && BuildFileStem(name) == name;
}

std::string EditorFileNameFor(const std::string& fileName) {
  // Cut at the first dot, so "A.B.DAT" is reduced to "A"; without a dot, npos takes the whole
  // name.
  const std::size_t dot = fileName.find('.');
  const std::string name = BuildFileStem(fileName.substr(0, dot));
  return FileStemError(name).empty() ? name + std::string(kBookExtension) : "";
}

}  // namespace glimwork::glimbook
