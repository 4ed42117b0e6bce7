#pragma once

#include <istream>
#include <string>

namespace glimwork::glimbook {

// The whole text of the file `name`, which may be a FIFO or a descriptor's
// name (<(command)); "-" is `standardInput`. Refuses, with CommandFailure
// naming the file and the cause, what cannot be read (a directory, say) and
// input over 4 MiB, far more than 25 pages of quotations, without reading
// the rest of it.
std::string ReadInput(const std::string& name, std::istream& standardInput);

}  // namespace glimwork::glimbook
