#pragma once

#include <string>

namespace glimwork::glimbook {

// Where a book named on the command line lives.
struct BookLocation {
  std::string directory;  // "." for a name, else the directory of the path
  std::string fileName;   // "STORY.DAT"
  std::string shownName;  // as messages name the file: "STORY.DAT", "books/story.dat"
  std::string title;      // the book's name: "STORY", "story"
  std::string path() const { return directory + "/" + fileName; }
  // A file beside the book, for example BOOK.pdf: the book's name with the
  // given extension, as messages name it.
  std::string Beside(const std::string& extension) const;
};

// A BOOK argument: a book name as the editor takes it (1 to 8 characters, no
// blank, no full stop; letters taken as capitals; STORY.DAT in the current
// directory), or a path to a book file, told by a "/" or a "." in it.
// Throws UsageError for a name the editor would refuse.
BookLocation LocateBook(const std::string& argument);

}  // namespace glimwork::glimbook
