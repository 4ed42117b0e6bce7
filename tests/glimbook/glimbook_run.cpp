/*
 * Runs a program as a child process and hands back its exit status, its output and the time it
 * took. RunGlimbookIn puts the program's path in front of the arguments and leaves the rest to
 * RunCommandIn, which passes the streams through files in a temporary directory. Files cannot fill
 * up as pipes do, so the parent can simply wait and read them afterwards. The PDF helpers go
 * through a shell instead and keep only what the tool prints.
 */
#include "glimbook_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "support/temp_dir.h"

namespace glimwork::testing {

namespace {

std::string FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

GlimbookRun RunGlimbookIn(const std::string& directory, const std::vector<std::string>& arguments,
                          const std::string& input, const std::vector<std::string>& environment) {
  std::vector<std::string> command{kGlimbook};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunCommandIn(directory, command, input, environment);
}

namespace {

// The environment with `settings` over it, as putenv takes them: NAME=VALUE
// sets NAME, a bare NAME takes it away.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
  // An entry without an equals sign is its own name, since substr up to npos takes the whole text.
  // HOME=/x and HOME therefore both drop the inherited HOME, and only the first is added again
  // below.
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string name = nameOf(*entry);
    const bool overridden = std::any_of(settings.begin(), settings.end(), [&](const auto& setting) {
      return nameOf(setting) == name;
    });
    if (!overridden) result.emplace_back(*entry);
  }
  for (const std::string& setting : settings) {
    if (setting.find('=') != std::string::npos) result.push_back(setting);
  }
  return result;
}

// The pointers lead into the strings of `texts`, which must outlive them and stay unchanged until
// exec.
std::vector<char*> NullEnded(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs in the child, so it leaves with _exit, which neither runs the parent's exit handlers nor
// flushes its copied buffers.
void RedirectOrDie(const char* path, int flags, int target) {
  const int fd = open(path, flags, 0600);
  if (fd < 0 || dup2(fd, target) < 0) _exit(126);
  close(fd);
}

}  // namespace

GlimbookRun RunCommandIn(const std::string& directory, const std::vector<std::string>& command,
                         const std::string& input, const std::vector<std::string>& environment,
                         const std::string& output) {
  TempDir streams;
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // child opens it.
  std::ofstream(streams / "in", std::ios::binary) << input;
  // All the child needs is made before the fork: a test may run threads, and
  // between fork and exec only async-signal-safe calls are sure not to hang
  // on a lock another thread held (malloc's, for one).
  const std::string inPath = streams / "in", errPath = streams / "err";
  const std::string outPath = output.empty() ? streams / "out" : output;
  std::vector<std::string> arguments = command, settings = EnvironmentWith(environment);
  const std::vector<char*> argv = NullEnded(arguments), envp = NullEnded(settings);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    RedirectOrDie(inPath.c_str(), O_RDONLY, STDIN_FILENO);
    RedirectOrDie(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    RedirectOrDie(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    // Comes after the redirections, so a relative `output` is resolved from the test's own
    // directory and not from `directory`.
    if (chdir(directory.c_str()) != 0) _exit(126);
    // Returns only on failure; 127 is then the status a shell gives for a command not found.
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // Gives the usage of this one child, where getrusage would add up all children waited for so
  // far.
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  GlimbookRun run;
  // A death by signal is told as shells tell it: signal 9 gives 128 + 9 = 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // When `output` is given this file was never made, and run.out stays empty.
  run.out = FileContent(streams / "out");
  run.err = FileContent(streams / "err");
  run.wallSeconds = took.count();
  run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  return run;
}

std::set<std::string> FileNames(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename());
  }
  return names;
}

std::string ShellOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string output;
  char buffer[4096];
  // A read of no bytes ends the loop; shorter reads before it are added with their real length.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

std::string PdfText(const std::string& pdf) {
  return ShellOutput("pdftotext -layout '" + pdf + "' -");
}

std::string PdfInfo(const std::string& pdf, const std::string& field) {
  const std::string info = ShellOutput("pdfinfo '" + pdf + "'");
  std::smatch match;
  // `field` becomes part of the pattern. For Pages, a line "Pages:   3" gives "3", as the blanks
  // are matched outside the group.
  if (!std::regex_search(info, match, std::regex(field + ": *([^\n]*)"))) return "";
  return match[1];
}

}  // namespace glimwork::testing
