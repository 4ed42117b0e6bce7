/*
 * Runs a function in a forked child and brings its text back through a pipe, optionally after
 * giving up root.
 */
#include "support/child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace glimwork::testing {

std::optional<std::string> TextFromChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(pipeFds[0]);
    const std::string text = body();
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = write(pipeFds[1], text.data() + done, text.size() - done);
      // A failing exit status makes the parent discard the partial text.
      if (n <= 0) _exit(1);
      done += static_cast<std::size_t>(n);
    }
    // Skips the exit handlers and stdio buffers copied from the parent.
    _exit(0);
  }
  // While this end stayed open, read would never report the end.
  close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> AsUnprivilegedUser(const std::function<std::string()>& body) {
  return TextFromChild([&] {
    // Groups go first: after setuid the right to change them is gone.
    if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedId) != 0 ||
                          setuid(kUnprivilegedId) != 0)) {
      _exit(1);
    }
    return body();
  });
}

}  // namespace glimwork::testing
