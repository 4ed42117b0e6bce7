#pragma once

#include <optional>
#include <string>

namespace glimwork::glimbook {

// Keeps the messages of glib, pango and cairo (assertions, warnings) off
// standard error: they are held for the caller to word, since a message of
// a library's own means nothing to a user. Call before the libraries work.
void HoldLibraryMessages();

// The first warning or assertion held since the last call, if any.
std::optional<std::string> TakeLibraryMessage();

}  // namespace glimwork::glimbook
