/*
 * Reads the word list first and the language model second, stopping at the first failure, so a
 * caller learns of one problem at a time. The result's resources pointer is set only once both are
 * in hand; until then the failure sentence says what went wrong.
 */
#include "solver/check_resources.h"

#include "book/quoted_text.h"

namespace glimwork {

ResourceLoad LoadCheckResources(FileStore& store, const std::string& wordListPath,
                                const std::string& modelPath) {
  ResourceLoad load;
  const FileRead file = store.ReadList(wordListPath);
  if (!file.read()) {
    // A failed read that was not refused counts as a missing file. The install advice is added
    // only in that case and only for the default path, the one the package fills.
    const bool missing = !file.refused();
    load.failure = "cannot read the word list " + Quoted(wordListPath) + ": " +
                   (missing ? std::string("No such file or directory") : file.cause);
    load.unread = "word list";
    if (missing && wordListPath == kDefaultWordListPath) {
      load.failure += std::string(" (install the package ") + kDefaultWordListPackage +
                      ", or give --words FILE)";
      load.missingPackage = kDefaultWordListPackage;
    }
    return load;
  }
  auto resources = std::make_unique<CheckResources>();
  resources->list = WordList::FromText(file.content);
  // A file can be readable and still yield no words, which would leave every cipher word without a
  // reading.
  if (resources->list.size() == 0) {
    load.failure = "the word list " + Quoted(wordListPath) + " holds no words";
    load.unread = "word list";
    return load;
  }
  ModelLoad model = LoadLanguageModel(modelPath);
  if (!model.model) {
    load.failure = "cannot read the language model " + Quoted(modelPath) + ": " + model.failure;
    load.unread = "language model";
    if (model.missing && modelPath == kDefaultModelPath) {
      load.failure +=
          std::string(" (install the package ") + kDefaultModelPackage + ", or give --model FILE)";
      load.missingPackage = kDefaultModelPackage;
    }
    return load;
  }
  resources->model = std::move(model.model);
  load.resources = std::move(resources);
  return load;
}

}  // namespace glimwork
