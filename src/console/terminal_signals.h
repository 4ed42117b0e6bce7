#pragma once

#include <termios.h>

#include <string>

namespace glimwork {

// The signals that reach the program while it drives a terminal. A stop
// signal (one whose default would end the program) and a resize of the
// window are only noted, and wake the key wait through a pipe; the program
// acts on them in its own time. A crash signal puts the terminal back as it
// was found before the program dies of it. There is one terminal, so this is
// the program's one set of handlers.
namespace terminal_signals {

// The crash handler, on a stack of its own so that even a stack overflow
// is handled: it puts the terminal back (once SetCrashRestore has said how),
// tells one line "glimwork: crashed by SIG...", and lets the signal end the
// program as it would have. Set once, as early as can be (the terminal
// library's loading may be what crashes), and kept to the end.
void InstallCrashHandler();
// Where the crash handler tells its line while standard error is sent
// elsewhere for a time; STDERR_FILENO again once it is back.
void SetCrashReportDescriptor(int fd);

// Installs the handlers (the crash handler too, if it is not yet) and opens
// the wake pipe. Throws std::runtime_error when the pipe cannot be made.
void Install();
// Puts the stop and resize handlers found at Install back and closes the
// pipe.
void Remove();

// Readable when a signal has been noted since the last Drain.
int WakeDescriptor();
void DrainWake();

// The stop signal noted, or 0.
int PendingStop();
// Whether the window has changed size since the last call.
bool TakeResize();

// What a crash handler writes to the terminal (attributes off, cursor shown,
// keypad normal, main screen) and the terminal modes it restores; none until
// set. The bytes are cut to a fixed room, since a handler cannot allocate.
void SetCrashRestore(const std::string& bytes, const termios* modes);
void ClearCrashRestore();

}  // namespace terminal_signals

// "SIGTERM" and the like, for messages.
std::string SignalName(int signal);

}  // namespace glimwork
