#include "glimbook/file_saving.h"

#include "base/ending_signals.h"

namespace glimwork::glimbook {

std::string ReplaceWhole(PosixFileStore& store, const std::string& name,
                         const std::string& content) {
  const HeldSignals held;
  if (store.Replace(name, content).empty()) return {};
  return store.LastFailureCause();
}

}  // namespace glimwork::glimbook
