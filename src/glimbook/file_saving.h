#pragma once

#include <optional>
#include <string>

#include "book/posix_file_store.h"

namespace glimwork::glimbook {

// Replaces the file `name` of the store with `content` in one step, with
// the ending signals held (HeldSignals) so that no temporary file is left.
// Returns the failure, if any, whose cause is in the system's words ("No
// space left on device"), for a message that names the file its own way.
std::optional<Failure> ReplaceWhole(PosixFileStore& store, const std::string& name,
                                    const std::string& content);

}  // namespace glimwork::glimbook
