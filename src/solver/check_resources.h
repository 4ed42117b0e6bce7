#pragma once

#include <memory>
#include <string>

#include "book/file_store.h"
#include "solver/language_model.h"
#include "solver/word_list.h"

namespace glimwork {

// Debian's wamerican.
inline constexpr const char* kDefaultWordListPath = "/usr/share/dict/american-english";
inline constexpr const char* kDefaultWordListPackage = "wamerican";

// What the check of a page needs: the word list and the language model.
struct CheckResources {
  WordList list;
  std::unique_ptr<LanguageModel> model;
};

// The resources read, or why not, in a sentence that names the file (and
// for a default one that is missing, the package that brings it).
struct ResourceLoad {
  std::unique_ptr<CheckResources> resources;
  std::string failure;
  // What could not be read ("word list", "language model"), and for a
  // default one that is missing the package that brings it; for a caller
  // with little room to word it.
  const char* unread = nullptr;
  const char* missingPackage = nullptr;
};

ResourceLoad LoadCheckResources(FileStore& store, const std::string& wordListPath,
                                const std::string& modelPath);

}  // namespace glimwork
