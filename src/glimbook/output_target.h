#pragma once

#include <string>
#include <string_view>

#include "glimbook/book_argument.h"
#include "glimbook/option_parser.h"
#include "glimbook/subcommand.h"

namespace glimwork::glimbook {

// Where a command that makes a document (pdf, html) writes it: its
// -o/--output option, "-" for standard output, or by default BOOK.EXT
// beside the book.
struct OutputTarget {
  bool standardOutput = false;
  std::string path;  // the file, when not standard output
};

// The target of the parsed -o/--output option. `extension` is the default
// file's (".pdf"), `what` names the document in messages ("PDF"). Throws
// UsageError for an empty name, CommandFailure for a target that is the
// book itself.
OutputTarget ChooseOutput(const ParsedArguments& parsed, const BookLocation& book,
                          const std::string& extension, const std::string& what);

// Writes the whole document to the target: to standard output, or into the
// file as WritePdfFile (pdf_output.h) writes any document. Throws CommandFailure naming the cause.
void WriteOutput(const OutputTarget& target, const std::string& document, CommandStreams& streams,
                 const std::string& what);

}  // namespace glimwork::glimbook
