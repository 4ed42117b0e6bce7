#pragma once

#include <string>

#include "book/failure.h"

namespace glimwork {

// The editor's own short words for a file that could not be written, as
// the frame has room for them: "Disk full", "Path not found",
// "Permission denied"; where the system gave no error number, the cause
// itself ("Link not followed").
std::string FileFailureWords(const Failure& failure);

// The words and the file: "Disk full: STORY.DAT".
std::string FileFailureNotice(const Failure& failure, const std::string& name);

}  // namespace glimwork
