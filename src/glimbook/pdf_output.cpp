#include "glimbook/pdf_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "base/trusted_links.h"
#include "base/write_all.h"
#include "book/posix_file_store.h"
#include "book/quoted_text.h"
#include "glimbook/command_errors.h"
#include "glimbook/file_saving.h"

namespace glimwork::glimbook {

namespace {

[[noreturn]] void CannotWrite(const std::string& target, const std::string& cause) {
  throw CommandFailure("cannot write " + Quoted(target) + ": " + cause);
}

bool IsDescriptorPath(const std::string& path) {
  return path.starts_with("/dev/fd/") ||
         (path.starts_with("/proc/") && path.find("/fd/") != std::string::npos);
}

// Whether the name leads, through its links, to one of the program's open
// descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N): the file behind
// it is what the caller opened for the program, to be written into.
bool NamesADescriptor(const std::string& path) {
  const LinkWalk walk = WalkLinks(path, [](const std::string& name, const struct stat*) {
    return IsDescriptorPath(name) ? LinkStep::Stop : LinkStep::Follow;
  });
  return walk.end == LinkWalk::End::Stopped;
}

bool IsLink(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Writes into what is at the target. False, with nothing written, when it
// turned out to be a regular file that is no descriptor's, to be replaced.
bool WriteInto(const std::string& target, const std::string& pdf, bool descriptor) {
  // A FIFO waits here for its reader, as a shell's redirection would.
  const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (descriptor ? O_TRUNC : 0));
  if (fd < 0) CannotWrite(target, std::strerror(errno));
  struct stat info;
  if (!descriptor && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  if (isatty(fd) == 1) {
    close(fd);
    CannotWrite(target, "will not write a PDF to a terminal");
  }
  const bool written = WriteAll(fd, pdf);
  const int error = errno;
  if (close(fd) != 0 && written) CannotWrite(target, std::strerror(errno));
  if (!written) CannotWrite(target, std::strerror(error));
  return true;
}

}  // namespace

void WritePdfFile(const std::string& target, const std::string& pdf) {
  // A link someone else planted at the name is not followed to a device.
  if (!MayFollowLink(target)) CannotWrite(target, kLinkNotFollowed);
  // A loop of links is refused, as the book reader refuses it: replacing
  // the link at the name would break the loop and hide the mistake.
  if (const std::optional<std::string> end = FollowTrustedLinks(target); end && IsLink(*end)) {
    CannotWrite(target, std::strerror(ELOOP));
  }
  const bool descriptor = NamesADescriptor(target);
  struct stat info;
  const bool special =
      stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
  if ((descriptor || special) && WriteInto(target, pdf, descriptor)) return;
  PosixFileStore store(".");
  if (const std::optional<Failure> failure = ReplaceWhole(store, target, pdf)) {
    CannotWrite(target, failure->cause);
  }
}

}  // namespace glimwork::glimbook
