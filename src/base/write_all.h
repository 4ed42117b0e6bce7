#pragma once

#include <string_view>

namespace glimwork {

// Writes all of `content` to the descriptor, again after a signal and after
// a short write. False on a failure, with errno telling why; a write that
// takes nothing (a full device that says so by writing 0) is ENOSPC.
bool WriteAll(int fd, std::string_view content);

}  // namespace glimwork
