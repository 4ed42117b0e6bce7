/*
 * Settles where a document goes before it is made, and later delivers it there. ChooseOutput turns
 * the option or the default name into a target and refuses one that would overwrite the book;
 * WriteOutput then follows that target without checking it again.
 */
#include "glimbook/output_target.h"

#include <sys/stat.h>

#include <ostream>

#include "book/quoted_text.h"
#include "glimbook/command_errors.h"
#include "glimbook/pdf_output.h"

namespace glimwork::glimbook {

namespace {

// Whether two paths name one file (after links), such as a document about
// to be written over the book it was made from.
bool SameFile(const std::string& one, const std::string& other) {
  struct stat a;
  struct stat b;
  // Device and inode together identify a file, so links and different spellings of a path are
  // caught. A target that does not exist yet fails stat and counts as different.
  return stat(one.c_str(), &a) == 0 && stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace

OutputTarget ChooseOutput(const ParsedArguments& parsed, const BookLocation& book,
                          const std::string& extension, const std::string& what) {
  const std::optional<std::string> output = parsed.Value("output");
  if (output && output->empty()) throw UsageError("option --output needs a file name");
  // An absent option does not compare equal to "-", so it goes on to the default name.
  if (output == "-") return {true, ""};
  OutputTarget target{false, output ? *output : book.Beside(extension)};
  if (SameFile(target.path, book.path())) {
    throw CommandFailure("the " + what + " would replace the book itself: " + Quoted(target.path));
  }
  return target;
}

void WriteOutput(const OutputTarget& target, const std::string& document, CommandStreams& streams,
                 const std::string& what) {
  if (!target.standardOutput) {
    WritePdfFile(target.path, document);
    return;
  }
  streams.out.write(document.data(), static_cast<std::streamsize>(document.size()));
  if (const std::string cause = OutputFailure(streams); !cause.empty()) {
    throw OutputFailed("cannot write the " + what + " to standard output: " + cause);
  }
}

}  // namespace glimwork::glimbook
