/*
 * Splits a path at its last slash by its text alone; "a/" gives "a" and an empty last part.
 */
#include "base/path_parts.h"

namespace glimwork {

std::string DirectoryPart(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // Otherwise "/a" would give an empty directory.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string LastPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace glimwork
