#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace glimwork::testing {

// Runs `body` in a child process, the honest second program where a lock
// or a user matters, and gives back the text it returned; nothing when the
// child died or ended otherwise. GoogleTest assertions inside `body` do not
// reach the parent: return what is to be checked.
std::optional<std::string> TextFromChild(const std::function<std::string()>& body);

// The user "nobody": what an ordinary user may do, where root may do all.
inline constexpr uid_t kUnprivilegedId = 65534;

// TextFromChild as kUnprivilegedId when this process is root (as this
// process's own user otherwise); nothing when the user cannot be changed.
std::optional<std::string> AsUnprivilegedUser(const std::function<std::string()>& body);

}  // namespace glimwork::testing
