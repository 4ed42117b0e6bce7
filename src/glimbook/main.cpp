#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "glimbook/dispatcher.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A write past the file-size limit then fails (EFBIG), and is told as a
  // failed save with the temporary file removed, instead of killing.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  glimwork::glimbook::CommandStreams streams{std::cin, std::cout, std::cerr};
  const int status = glimwork::glimbook::RunGlimbook(arguments, streams);
  std::cout.flush();
  if (!std::cout && status == 0) {
    std::cerr << "glimbook: cannot write the output\n";
    return 1;
  }
  return status;
}
