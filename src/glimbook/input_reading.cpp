/*
 * Reads an input whole into one string, from the given stream for "-" and otherwise from a
 * descriptor opened by name. Both ways read in chunks and check the size as the text grows, and a
 * failure leaves as an exception, so a caller never gets partial text.
 */
#include "glimbook/input_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "book/file_reading.h"
#include "book/quoted_text.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

constexpr std::size_t kChunk = 65536;

// Ends the command: `shown` names the input, "standard input" or a file
// name quoted.
[[noreturn]] void FailReading(const std::string& shown, const std::string& cause) {
  throw CommandFailure("cannot read " + shown + ": " + cause);
}

std::string ReadStandardInput(std::istream& in) {
  std::string text;
  char buffer[kChunk];
  errno = 0;
  // The last read comes up short and fails, yet its bytes count: 70000 bytes arrive as 65536 and
  // then 4464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMostFileBytes) FailReading("standard input", "Input larger than 4 MiB");
  }
  // The stream keeps no cause; the failed read left it in errno.
  if (in.bad()) FailReading("standard input", std::strerror(errno != 0 ? errno : EIO));
  return text;
}

std::string ReadFile(const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) FailReading(Quoted(name), std::strerror(errno));
  std::string text;
  char buffer[kChunk];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End of file, an error and too much text all leave through this block, so the descriptor is
    // closed on each. errno is copied first because close may change it.
    if (n <= 0 || text.size() + static_cast<std::size_t>(n) > kMostFileBytes) {
      const int error = errno;
      close(fd);
      if (n < 0) FailReading(Quoted(name), std::strerror(error));
      if (n > 0) FailReading(Quoted(name), kFileTooLarge);
      return text;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string ReadInput(const std::string& name, std::istream& standardInput) {
  return name == "-" ? ReadStandardInput(standardInput) : ReadFile(name);
}

}  // namespace glimwork::glimbook
