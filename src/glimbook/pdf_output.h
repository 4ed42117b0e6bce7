#pragma once

#include <string>

namespace glimwork::glimbook {

// Writes the PDF to the file named `target`. A regular file, or a name not
// yet taken, is replaced in one step (no reader sees half a document, and an
// interrupted run leaves no temporary file). Anything else that is there (a
// FIFO, a device such as /dev/null, a descriptor's name such as /dev/stdout
// or /dev/fd/3) is opened and written into: replacing it would put a
// regular file where the device or pipe was. Throws CommandFailure naming
// the target and the cause.
void WritePdfFile(const std::string& target, const std::string& pdf);

}  // namespace glimwork::glimbook
