#pragma once

#include <string>

namespace glimwork {

// The directory that holds `path`: "." for a bare name, "/" for a file at
// the root.
std::string DirectoryPart(const std::string& path);
// The last part of `path`, without the directories before it.
std::string LastPart(const std::string& path);

}  // namespace glimwork
