#include "support/rig.h"

#include "shell/start_up.h"

namespace glimwork::testing {

bool Rig::Run(const std::string& commandTail) {
  try {
    status = RunProgram(app, commandTail);
    return false;
  } catch (const InputEnded&) {
    return true;
  }
}

std::string Line34(const std::string& text) {
  std::string line = text;
  line.resize(34, ' ');
  return line;
}

}  // namespace glimwork::testing
