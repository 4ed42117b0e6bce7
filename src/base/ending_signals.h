#pragma once

#include <vector>

namespace glimwork {

// Every signal whose default action ends the program and that the program
// can catch or hold, but those a crash of the program raises (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT: the editor's crash handling takes them)
// and the two both programs ignore (SIGPIPE, SIGXFSZ: a failed write tells
// instead). The real-time signals the C library leaves free are among them.
// The editor takes each as a stop; glimbook holds each around a save.
std::vector<int> EndingSignals();

}  // namespace glimwork
