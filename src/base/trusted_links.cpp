/*
 * Walks a chain of symbolic links by hand, so that a rule can be applied at each name before the
 * link there is read. The walk looks at a name, asks the judge, reads the target and goes on from
 * there; the ownership rule is supplied as one such judge, and the single-link check shares it.
 */
#include "base/trusted_links.h"

#include <unistd.h>

#include <climits>
#include <utility>
#include <vector>

#include "base/path_parts.h"

namespace glimwork {

namespace {

bool Trusted(const std::string& path, const struct stat& link) {
  if (link.st_uid == geteuid()) return true;
  struct stat directory;
  // The directory's owner is asked for only when the link is not the user's own; a directory that
  // cannot be looked at counts as no match.
  return stat(DirectoryPart(path).c_str(), &directory) == 0 && directory.st_uid == link.st_uid;
}

}  // namespace

LinkWalk WalkLinks(
    std::string path,
    const std::function<LinkStep(const std::string& path, const struct stat* link)>& judge) {
  using End = LinkWalk::End;
  for (int hops = 0; hops < kMostLinkHops; ++hops) {
    struct stat link;
    const bool isLink = lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    switch (judge(path, isLink ? &link : nullptr)) {
      case LinkStep::Stop:
        return {End::Stopped, std::move(path)};
      case LinkStep::Refuse:
        return {End::Refused, std::move(path)};
      case LinkStep::Follow:
        break;
    }
    // Reached when the judge says Follow at a name that has no link to read.
    if (!isLink) return {End::Unreadable, std::move(path)};
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = readlink(path.c_str(), target.data(), PATH_MAX);
    // A link swapped for another between the two looks is not the one judged.
    struct stat again;
    // The device is compared too, since inode numbers are unique only within one file system.
    if (length <= 0 || lstat(path.c_str(), &again) != 0 || again.st_ino != link.st_ino ||
        again.st_dev != link.st_dev) {
      return {End::Unreadable, std::move(path)};
    }
    // readlink adds no ending zero, so the length marks the end.
    std::string next(target.data(), static_cast<std::size_t>(length));
    if (next.front() != '/') {
      const auto slash = path.rfind('/');
      // A link "books/A" to "../B" leads to "books/../B"; a bare name needs no prefix.
      if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    }
    path = std::move(next);
  }
  return {End::TooManyHops, std::move(path)};
}

bool MayFollowLink(const std::string& path) {
  struct stat link;
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
  return Trusted(path, link);
}

std::optional<std::string> FollowTrustedLinks(std::string path) {
  const LinkWalk walk =
      WalkLinks(std::move(path), [](const std::string& name, const struct stat* link) {
        if (link == nullptr) return LinkStep::Stop;
        return Trusted(name, *link) ? LinkStep::Follow : LinkStep::Refuse;
      });
  // Unreadable here means a link that changed or could not be read, since this judge stops at
  // anything else.
  if (walk.end == LinkWalk::End::Stopped || walk.end == LinkWalk::End::TooManyHops) {
    return walk.path;
  }
  return std::nullopt;
}

}  // namespace glimwork
