#include "glimbook/file_saving.h"

#include "glimbook/held_signals.h"

namespace glimwork::glimbook {

std::string ReplaceWhole(PosixFileStore& store, const std::string& name,
                         const std::string& content) {
  std::string failure;
  {
    const HeldSignals held;
    failure = store.Replace(name, content);
  }
  // The store says "cause: name", as the editor's frame shows it.
  const std::string named = ": " + name;
  if (failure.size() > named.size() && failure.ends_with(named)) {
    failure.resize(failure.size() - named.size());
  }
  return failure;
}

}  // namespace glimwork::glimbook
