#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace glimwork::testing {

// The user "nobody": what an ordinary user may do, where root may do all.
inline constexpr uid_t kUnprivilegedId = 65534;

// Runs `body` in a child process as kUnprivilegedId (when this process is
// root; as this process's own user otherwise) and gives back the text it
// returned, or nothing when the child could not change user or died.
// GoogleTest assertions inside `body` do not reach the parent: return what
// is to be checked.
std::optional<std::string> AsUnprivilegedUser(const std::function<std::string()>& body);

}  // namespace glimwork::testing
