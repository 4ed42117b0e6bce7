#include "glimbook_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/rig.h"
#include "support/temp_dir.h"

namespace glimwork::testing {

GlimbookRun RunGlimbookIn(const std::string& directory, const std::vector<std::string>& arguments,
                          const std::string& input) {
  TempDir streams;
  WriteWholeFile(streams / "in", input);
  const pid_t child = fork();
  if (child == 0) {
    const auto redirect = [&](const std::string& path, int flags, int target) {
      const int fd = open(path.c_str(), flags, 0600);
      if (fd < 0 || dup2(fd, target) < 0) _exit(126);
      close(fd);
    };
    redirect(streams / "in", O_RDONLY, STDIN_FILENO);
    redirect(streams / "out", O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    redirect(streams / "err", O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    if (chdir(directory.c_str()) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(GLIMBOOK_BINARY)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(GLIMBOOK_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  GlimbookRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadWholeFile(streams / "out").value_or("");
  run.err = ReadWholeFile(streams / "err").value_or("");
  return run;
}

}  // namespace glimwork::testing
