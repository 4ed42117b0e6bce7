#pragma once

#include <string>

namespace glimwork::glimbook {

// Where a book named on the command line lives.
struct BookLocation {
  std::string directory;  // "." for a name, else the directory of the path
  std::string fileName;   // "STORY.DAT"
  std::string shownName;  // as messages name the file: "STORY.DAT", "books/story.dat"
  std::string title;      // the book's name: "STORY", "story", "STORY.SAV"
  std::string path() const { return directory + "/" + fileName; }
  // A file beside the book, for example BOOK.pdf: the book's name with the
  // given extension, as messages name it.
  std::string Beside(const std::string& extension) const;
};

// A BOOK argument: a book name taken by the editor's own rule (leading
// blanks dropped, then 1 to 8 characters, no blank, no full stop; letters
// taken as capitals; STORY.DAT in the current directory), or a path to a
// book file, told by a "/" or a "." in it. Throws UsageError for a name the
// editor would refuse.
BookLocation LocateBook(const std::string& argument);

// Whether the editor could open a book kept in a file of this name: a book
// name in capitals, then ".DAT" (STORY.DAT, not story.dat or STORY.TXT).
bool EditorCanOpen(const std::string& fileName);

// The file name the editor would give a book named as the part of
// `fileName` before its first full stop ("story.txt": STORY.DAT), or an
// empty text when that part is no book name.
std::string EditorFileNameFor(const std::string& fileName);

}  // namespace glimwork::glimbook
