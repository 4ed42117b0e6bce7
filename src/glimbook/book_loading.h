#pragma once

#include "book/file_store.h"
#include "book/puzzle_book.h"
#include "glimbook/book_argument.h"

namespace glimwork::glimbook {

// The book read from its file through the editor's own reader and file
// store. Throws CommandFailure ("cannot read STORY.DAT: ...") when the
// editor would refuse it, or when there is no such file.
PuzzleBook LoadBook(const BookLocation& location);

// The same from a store in the book's directory (one that may hold the
// book's lock); a book whose file does not exist yet is a new, empty book,
// as the editor starts one, when its file has a name the editor can open
// (EditorCanOpen); otherwise CommandFailure says how to name it.
PuzzleBook LoadBookOrStartNew(FileStore& store, const BookLocation& location);

// A book as the editor starts one before anything is loaded.
PuzzleBook NewBook();

}  // namespace glimwork::glimbook
