/*
 * Runs a program as a child on a pseudo-terminal, or on pipes for RunWithoutTerminal. In a session
 * Pump is the one place that reads the child's output: it keeps the raw bytes and feeds them to
 * the emulator, and the waiting methods call it so that the child does not stay blocked on a full
 * terminal. WaitUntilWaiting tells from silence, unread keys and /proc whether the child wants a
 * key. Whichever call reaps the child stores the result in exit_, because the kernel hands it out
 * once.
 */
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace glimwork::terminal_test {

namespace {

using Clock = std::chrono::steady_clock;

// Output counts as over once the program has written nothing for this long.
constexpr milliseconds kQuiet(30);

// The child's environment: this process's, with the window size left to
// the terminal, then the session's own settings.
std::vector<std::string> ChildEnvironment(const SessionOptions& options) {
  std::map<std::string, std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const auto equals = text.find('=');
    if (equals != std::string::npos) env[text.substr(0, equals)] = text.substr(equals + 1);
  }
  env.erase("LINES");
  env.erase("COLUMNS");
  // A printer the caller's shell names is never printed on by a test.
  env.erase("GLIMWORK_PRINTER");
  env["TERM"] = "xterm-256color";
  env["LC_ALL"] = "C.UTF-8";
  // These come last and replace what is already there, so a session can still set GLIMWORK_PRINTER
  // or another TERM.
  for (const auto& [name, value] : options.env) env[name] = value;
  std::vector<std::string> result;
  result.reserve(env.size());
  for (const auto& [name, value] : env) result.push_back(name + "=" + value);
  return result;
}

// The pointers lead into the strings of `texts`, which must stay alive and unchanged until the
// exec. The null at the end is what exec stops at.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// An exit with 5 gives exitCode 5 and signal 0; a SIGKILL leaves exitCode at -1 and gives signal
// 9.
ExitResult Decode(int status, const rusage& usage) {
  ExitResult result;
  result.waitStatus = status;
  result.exited = WIFEXITED(status);
  if (result.exited) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.usage = usage;
  return result;
}

std::vector<std::string> Fields(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

}  // namespace

PtySession::PtySession(const SessionOptions& options) {
  std::vector<std::string> argv = {options.program};
  argv.insert(argv.end(), options.args.begin(), options.args.end());
  std::vector<std::string> envp = ChildEnvironment(options);
  std::vector<char*> argvPointers = Pointers(argv), envpPointers = Pointers(envp);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.cols);
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  }
  tcgetattr(slave, &initialModes_);
  startedAt_ = Clock::now();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) {
    // A copy left open in the child would keep the terminal from hanging up when CloseMaster
    // closes ours.
    close(master_);
    // A session of its own with the terminal as its controlling terminal
    // and standard input, output and error.
    if (login_tty(slave) != 0) _exit(126);
    // Done before the files are opened and the program is run, so relative paths among them start
    // from this directory.
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
    for (const auto& [path, target] :
         {std::pair{&options.stdoutPath, STDOUT_FILENO}, {&options.stderrPath, STDERR_FILENO}}) {
      if (path->empty()) continue;
      const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, target) < 0) _exit(126);
      close(fd);
    }
    execve(argvPointers[0], argvPointers.data(), envpPointers.data());
    _exit(127);
  }
  // The emulator is made only now, so that the child, which leaves a copy
  // of this process behind at its exec, does not pay for it in CPU time.
  // Its answers to the program's queries go back as a terminal's.
  screen_.emplace(options.rows, options.cols, [this](std::string_view answer) {
    if (master_ >= 0) {
      [[maybe_unused]] ssize_t ignored = write(master_, answer.data(), answer.size());
    }
  });
  // The terminal's own side stays open here too: what it holds of the
  // keys sent tells whether the program has read them.
  slave_ = slave;
  // While this copy is open the master sees no hang-up at the child's end, and Modes can still ask
  // what the program left. FD_CLOEXEC here and below keeps programs started later from inheriting
  // this terminal.
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // With O_NONBLOCK a write to a full terminal fails with EAGAIN, which SendNow uses to read
  // output in between.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  lastOutput_ = lastInput_ = Clock::now();
}

PtySession::~PtySession() {
  // A reaped pid may belong to another process by now, so only a child with no stored result is
  // killed.
  if (!exit_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

std::size_t PtySession::Pump(milliseconds first) {
  if (master_ < 0) return 0;
  std::size_t total = 0;
  int timeout = static_cast<int>(first.count());
  for (;;) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, timeout) <= 0) break;
    char buffer[8192];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the child's side is closed
    output_.append(buffer, static_cast<std::size_t>(n));
    screen_->Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    total += static_cast<std::size_t>(n);
    lastOutput_ = Clock::now();
    // Only the first byte is waited for; after it the loop takes what is there and stops.
    timeout = 0;
  }
  return total;
}

bool PtySession::WaitUntilWaiting(milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    Pump(milliseconds(5));
    if (exit_) return false;
    // The silence counts from the later of the last output and the last key: with output at 80 ms
    // and a key at 100 ms, nothing is decided before 130 ms.
    if (Clock::now() - std::max(lastOutput_, lastInput_) < kQuiet) continue;
    // A child that is asleep with keys unread is about to be woken, so both must hold.
    if (BlockedOnInput(pid_) && UnreadInput() == 0) {
      // Still asleep and silent a moment later: not just between two writes.
      std::this_thread::sleep_for(milliseconds(5));
      if (Pump() == 0 && BlockedOnInput(pid_) && UnreadInput() == 0) return true;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
      exit_ = Decode(status, usage);
      Pump();
      return false;
    }
  }
  return false;
}

bool PtySession::Send(const std::string& bytes, milliseconds timeout) {
  if (!WaitUntilWaiting(timeout)) return false;
  SendNow(bytes);
  return true;
}

std::size_t PtySession::UnreadInput() const {
  int waiting = 0;
  if (slave_ < 0 || ioctl(slave_, FIONREAD, &waiting) != 0) return 0;
  return static_cast<std::size_t>(waiting);
}

void PtySession::SendNow(const std::string& bytes) {
  lastInput_ = Clock::now();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      return;
    } else {
      // The terminal is full. Reading output lets a child that is itself stuck on writing go on
      // and come round to its keys.
      Pump(milliseconds(1));
    }
  }
}

bool PtySession::WaitForText(const std::string& text, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // Rows are separate lines in Text, so a text that runs over the end of a row is not found.
    if (Text().find(text) != std::string::npos) return true;
    if (Clock::now() >= deadline) return false;
    Pump(milliseconds(10));
  }
}

void PtySession::Resize(int rows, int cols) {
  // Output written for the old size must be drawn at that size. The emulator is then resized
  // before the program hears of it, so the redraw meets the new one.
  Pump();
  screen_->Resize(rows, cols);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  // The kernel tells the terminal's foreground process group with SIGWINCH.
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::Signal(int signal) {
  kill(pid_, signal);
}

std::optional<ExitResult> PtySession::WaitForExit(milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!exit_) {
    int status = 0;
    rusage usage{};
    const pid_t done = wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) {
      exit_ = Decode(status, usage);
      break;
    }
    if (Clock::now() >= deadline) return std::nullopt;
    if (master_ >= 0) {
      Pump(milliseconds(5));
    } else {
      // Pump returns at once without a master, so this sleep keeps the loop from spinning.
      std::this_thread::sleep_for(milliseconds(5));
    }
  }
  Pump();
  return exit_;
}

void PtySession::CloseMaster() {
  Pump();
  close(master_);
  master_ = -1;
}

termios PtySession::Modes() const {
  termios modes{};
  tcgetattr(slave_, &modes);
  return modes;
}

bool BlockedOnInput(pid_t pid) {
  const auto stat = ReadProcFile(pid, "stat");
  if (!stat) return false;
  // The name in parentheses may itself hold blanks and brackets, so the last one counts: in "42
  // (a) b) S 1" it is at 8 and the state at 10.
  const auto close = stat->rfind(')');
  if (close == std::string::npos || close + 2 >= stat->size() || (*stat)[close + 2] != 'S') {
    return false;
  }
  const auto syscall = ReadProcFile(pid, "syscall");
  if (!syscall) return false;
  const std::vector<std::string> f = Fields(*syscall);
  if (f.size() < 7) return false;  // "running"
  const long number = std::strtol(f[0].c_str(), nullptr, 10);
  // f[0] is the call's number, so arg(1) is its first argument; the seven fields asked for above
  // cover all six.
  const auto arg = [&](int i) { return std::strtoull(f[i].c_str(), nullptr, 16); };
  // A timeout of -1 is an int, and the register holding it may show 32 or 64 set bits.
  const auto isMinusOne = [](unsigned long long v) { return v == 0xffffffffULL || v == ~0ULL; };
  // The numbers differ between machines (arm64 has no poll, select or
  // epoll_wait of its own, only their newer forms).
  switch (number) {
    case SYS_read:
      return arg(1) == 0;  // read(0, ...)
    case SYS_ppoll:
      return arg(3) == 0;  // ppoll(fds, n, NULL, ...)
    case SYS_pselect6:
      return arg(5) == 0;  // pselect6(..., NULL, ...)
    case SYS_epoll_pwait:
      return isMinusOne(arg(4));  // epoll_pwait(..., -1, ...)
#ifdef SYS_poll
    case SYS_poll:
      return isMinusOne(arg(3));  // poll(fds, n, -1)
#endif
#ifdef SYS_select
    case SYS_select:
      return arg(5) == 0;  // select(..., NULL)
#endif
#ifdef SYS_epoll_wait
    case SYS_epoll_wait:
      return isMinusOne(arg(4));  // epoll_wait(..., -1)
#endif
    default:
      return false;
  }
}

PlainRun RunWithoutTerminal(const std::string& program, const std::vector<std::string>& args,
                            const std::string& directory) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argvPointers = Pointers(argv);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    if (null < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0 ||
        dup2(err[1], STDERR_FILENO) < 0) {
      _exit(126);
    }
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(126);
    // No controlling terminal either: a new session without one.
    setsid();
    execv(argvPointers[0], argvPointers.data());
    _exit(127);
  }
  // With our write ends open, read would never report the end and the loop below would not finish.
  close(out[1]);
  close(err[1]);
  PlainRun run;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  while (open > 0) {
    // Both pipes are watched together, since a child that fills one while only the other is read
    // would stop there.
    if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips an entry whose descriptor is negative, so the other pipe is read on alone.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  rusage usage{};
  // Waiting before the pipes are drained could last for ever if the child had filled one.
  wait4(pid, &status, 0, &usage);
  run.exit = Decode(status, usage);
  return run;
}

std::optional<std::string> ReadProcFile(pid_t pid, const char* name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
  if (!in) return std::nullopt;
  std::stringstream text;
  // Files in /proc commonly report a size of 0, so the stream is read to its end instead.
  text << in.rdbuf();
  return text.str();
}

}  // namespace glimwork::terminal_test
