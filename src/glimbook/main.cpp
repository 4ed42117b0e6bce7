#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "glimbook/descriptor_output.h"
#include "glimbook/dispatcher.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A write past the file-size limit then fails (EFBIG), and is told as a
  // failed save with the temporary file removed, instead of killing.
  std::signal(SIGXFSZ, SIG_IGN);
  // A reader that has gone away is told by the failed write (EPIPE), after
  // work that is done (a saved book) and not by a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  glimwork::glimbook::DescriptorOutput standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  glimwork::glimbook::CommandStreams streams{std::cin, out, std::cerr, &standardOutput};
  return glimwork::glimbook::RunGlimbook(arguments, streams);
}
