#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

namespace glimwork {

// The cause given for a symbolic link that is not followed.
inline constexpr const char* kLinkNotFollowed = "Link not followed";

// The most links a walk follows from one name, as the kernel does.
inline constexpr int kMostLinkHops = 40;

// What a walk along the links does at a name on the way.
enum class LinkStep { Follow, Stop, Refuse };

// Where a walk along the links ended, and at which name.
struct LinkWalk {
  enum class End {
    Stopped,      // the judge stopped at `path`
    Refused,      // the judge would not follow the link at `path`
    Unreadable,   // `path` is no link, or the link changed while it was read
    TooManyHops,  // kMostLinkHops links followed: `path` is where the last led
  };
  End end = End::Stopped;
  std::string path;
};

// Follows the symbolic links from `path` one by one. `judge` sees each name
// on the way, with what lstat tells of it when it is a link (null when it
// is none, or cannot be looked at), and says whether to follow it. A link
// is read only when its file is still the one judged; a relative one leads
// from the directory that holds it.
LinkWalk WalkLinks(
    std::string path,
    const std::function<LinkStep(const std::string& path, const struct stat* link)>& judge);

// Whether the symbolic link at `path` may be followed: only when it belongs
// to the user running the program or to the owner of the directory that
// holds it. Anyone else's link (planted in a shared, sticky directory, say)
// could send a read or a save to a file nobody asked for. A path that is not
// a link, or does not exist, passes.
bool MayFollowLink(const std::string& path);

// The file that `path` finally stands for, following the links at its name
// one by one, each only when MayFollowLink allows it. Nothing when a link on
// the way is not to be followed. After too many hops the path returned is
// still a link, which an open without following links then refuses.
std::optional<std::string> FollowTrustedLinks(std::string path);

}  // namespace glimwork
