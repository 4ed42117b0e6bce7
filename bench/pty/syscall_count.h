#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

namespace glimwork::bench {

// The system calls a running process makes while `work` runs, counted by
// strace attached to it for that time; nothing when strace is missing or
// cannot attach.
std::optional<long> CountSystemCalls(pid_t pid, const std::function<bool()>& work);

}  // namespace glimwork::bench
