/*
 * Wraps one replacement in the store in a scope during which ending signals wait.
 */
#include "glimbook/file_saving.h"

#include "base/ending_signals.h"

namespace glimwork::glimbook {

std::optional<Failure> ReplaceWhole(PosixFileStore& store, const std::string& name,
                                    const std::string& content) {
  // Needs its name: an unnamed temporary would be destroyed before Replace runs.
  const HeldSignals held;
  return store.Replace(name, content);
}

}  // namespace glimwork::glimbook
