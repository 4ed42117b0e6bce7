#include "glimbook/book_argument.h"

#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

constexpr std::size_t kLongestBookName = 8;

bool IsPath(const std::string& argument) {
  return argument.find_first_of("/.") != std::string::npos;
}

std::string StemOf(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  return dot == 0 || dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

std::string DirectoryPart(const std::string& path, std::size_t slash) {
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::string BookLocation::Beside(const std::string& extension) const {
  const std::string name = title + extension;
  return directory == "." && shownName.find('/') == std::string::npos ? name
                                                                      : directory + "/" + name;
}

BookLocation LocateBook(const std::string& argument) {
  if (argument.empty()) throw UsageError("the book name is empty");
  if (IsPath(argument)) {
    const std::size_t slash = argument.rfind('/');
    BookLocation location;
    location.directory = DirectoryPart(argument, slash);
    location.fileName = slash == std::string::npos ? argument : argument.substr(slash + 1);
    if (location.fileName.empty()) {
      throw UsageError("'" + argument + "' names a directory, not a book file");
    }
    location.shownName = argument;
    location.title = StemOf(location.fileName);
    return location;
  }
  if (argument.find(' ') != std::string::npos) {
    throw UsageError("'" + argument + "': a book name has no blanks");
  }
  if (argument.size() > kLongestBookName) {
    throw UsageError("'" + argument + "': a book name has at most 8 characters");
  }
  std::string name = argument;
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return BookLocation{".", name + ".DAT", name + ".DAT", name};
}

}  // namespace glimwork::glimbook
