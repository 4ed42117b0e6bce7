#include "base/trusted_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "base/path_parts.h"

namespace glimwork {

namespace {

constexpr int kMostHops = 40;

bool Trusted(const std::string& path, const struct stat& link) {
  if (link.st_uid == geteuid()) return true;
  struct stat directory;
  return stat(DirectoryPart(path).c_str(), &directory) == 0 && directory.st_uid == link.st_uid;
}

}  // namespace

bool MayFollowLink(const std::string& path) {
  struct stat link;
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
  return Trusted(path, link);
}

std::optional<std::string> FollowTrustedLinks(std::string path) {
  for (int hops = 0; hops < kMostHops; ++hops) {
    struct stat link;
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    if (!Trusted(path, link)) return std::nullopt;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = readlink(path.c_str(), target.data(), PATH_MAX);
    // A link swapped for another between the two looks is not the one judged.
    struct stat again;
    if (length <= 0 || lstat(path.c_str(), &again) != 0 || again.st_ino != link.st_ino ||
        again.st_dev != link.st_dev) {
      return std::nullopt;
    }
    std::string next(target.data(), static_cast<std::size_t>(length));
    if (next.front() != '/') {
      const auto slash = path.rfind('/');
      if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    }
    path = next;
  }
  return path;
}

}  // namespace glimwork
