/*
 * Repeats write until the whole content is taken; empty content succeeds without a call.
 */
#include "base/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace glimwork {

bool WriteAll(int fd, std::string_view content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = write(fd, content.data() + written, content.size() - written);
    if (n < 0) {
      // Nothing was taken, so the same offset is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      // A write of 0 sets no errno itself.
      errno = ENOSPC;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace glimwork
