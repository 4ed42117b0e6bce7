#include "book/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/trusted_links.h"

namespace glimwork {

namespace {

FileRead FromError(int error) {
  if (error == ENOENT) return FileRead::Missing();
  return FileRead::Refusal(std::strerror(error));
}

const char* TooLarge(std::size_t mostBytes) {
  return mostBytes == kMostListBytes ? kListTooLarge : kFileTooLarge;
}

// Why a file of this kind and size is not read, or nothing.
const char* Unreadable(const struct stat& info, std::size_t mostBytes) {
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return kNotARegularFile;
  if (static_cast<std::size_t>(info.st_size) > mostBytes) return TooLarge(mostBytes);
  return nullptr;
}

}  // namespace

FileIdentity IdentityOf(const struct stat& info, std::string_view content) {
  return FileIdentity{
      true,
      static_cast<std::uint64_t>(info.st_dev),
      static_cast<std::uint64_t>(info.st_ino),
      static_cast<std::uint64_t>(info.st_size),
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
      ContentHash(content)};
}

FileRead ReadRegularFile(const std::string& path, std::size_t mostBytes) {
  // Looked at before the open, so that no device is opened at all.
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return FromError(errno);
  // Still a link after every trusted one was followed: a loop of links.
  if (S_ISLNK(info.st_mode)) return FromError(ELOOP);
  if (const char* cause = Unreadable(info, mostBytes)) return FileRead::Refusal(cause);

  // O_NONBLOCK: something swapped in after the look cannot hold the open.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  // ELOOP: the name was made a link after its links had been judged.
  if (fd < 0) return errno == ELOOP ? FileRead::Refusal(kLinkNotFollowed) : FromError(errno);
  FileRead result;
  if (fstat(fd, &info) != 0) {
    result = FromError(errno);
  } else if (const char* cause = Unreadable(info, mostBytes)) {
    result = FileRead::Refusal(cause);
  } else {
    std::string content;
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = FileRead::Refusal(std::strerror(errno));
        break;
      }
      if (n == 0) {
        const FileIdentity identity = IdentityOf(info, content);
        result = FileRead::Of(std::move(content));
        result.identity = identity;
        break;
      }
      content.append(buffer, static_cast<std::size_t>(n));
      // A file still growing while it is read.
      if (content.size() > mostBytes) {
        result = FileRead::Refusal(TooLarge(mostBytes));
        break;
      }
    }
  }
  close(fd);
  return result;
}

}  // namespace glimwork
