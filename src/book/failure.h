#pragma once

#include <cstring>
#include <string>

namespace glimwork {

// Why something asked of the system did not happen, as a value: the caller
// words the message, naming the file or the printer its own way, and reads
// these fields rather than any text it was given. The functions that can
// fail give std::optional<Failure>, nothing when all went well.
struct Failure {
  // The error number the system gave; where it gave none, the one that
  // says best what happened (ETIMEDOUT for a device that did not answer in
  // time); 0 for a refusal of the program's own that no number says (a link
  // not followed).
  int error = 0;
  // The cause in the system's words ("No space left on device"), or the
  // program's own where the system gave none ("Link not followed").
  std::string cause;

  bool operator==(const Failure&) const = default;
};

// The failure the system reported with `error`, in its own words.
inline Failure SystemFailure(int error) {
  return {error, std::strerror(error)};
}

}  // namespace glimwork
