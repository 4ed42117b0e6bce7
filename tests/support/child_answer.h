#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace glimwork::testing {

// Runs `body` in a child process and gives back the text it returned: for
// what only another process can show (a lock held per open file, a switch
// to another user).
inline std::string AnswerFromChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    const std::string answer = body();
    [[maybe_unused]] ssize_t ignored = write(pipeFds[1], answer.data(), answer.size());
    _exit(0);
  }
  close(pipeFds[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
  close(pipeFds[0]);
  waitpid(child, nullptr, 0);
  return answer;
}

// The user "nobody", to do what an ordinary user may where root may do all.
inline constexpr uid_t kUnprivilegedId = 65534;

// AnswerFromChild as kUnprivilegedId when this process is root (as its own
// user otherwise); "cannot become nobody" when the switch fails.
inline std::string AnswerAsUnprivilegedUser(const std::function<std::string()>& body) {
  return AnswerFromChild([&] {
    if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedId) != 0 ||
                          setuid(kUnprivilegedId) != 0)) {
      return std::string("cannot become nobody");
    }
    return body();
  });
}

}  // namespace glimwork::testing
