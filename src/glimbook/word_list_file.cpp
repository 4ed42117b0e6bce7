/*
 * Loads a word list from disk and turns both an unreadable file and an empty list into a
 * CommandFailure that names the path.
 */
#include "glimbook/word_list_file.h"

#include "book/posix_file_store.h"
#include "book/quoted_text.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

WordList ReadWordList(const std::string& path) {
  PosixFileStore store;
  const FileRead file = store.ReadList(path);
  if (!file.read()) {
    // A read that neither succeeded nor was refused counts as a missing file, which gets fixed
    // words instead of a cause.
    const bool missing = !file.refused();
    std::string why = "cannot read the word list " + Quoted(path) + ": " +
                      (missing ? std::string("No such file or directory") : file.cause);
    if (missing && path == kDefaultWordList) {
      why += " (install the package wamerican, or give --words FILE)";
    }
    throw CommandFailure(why);
  }
  WordList list = WordList::FromText(file.content);
  if (list.size() == 0) throw CommandFailure("the word list " + Quoted(path) + " holds no words");
  return list;
}

}  // namespace glimwork::glimbook
