#pragma once

#include <optional>
#include <string>

namespace glimwork {

// The cause given for a symbolic link that is not followed.
inline constexpr const char* kLinkNotFollowed = "Link not followed";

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
