#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/check_resources.h"
#include "solver/language_model.h"
#include "solver/word_list.h"
#include "support/enciphered_book.h"

namespace glimwork::testing {

// A key in which each letter gives the next ("Z" gives "A").
inline const std::string kShiftKey = ShiftedKey(1);

// A book whose page 1 holds the lines enciphered with `key`, as the editor
// enciphers them; the other pages are blank.
inline PuzzleBook BookWithPage(const std::vector<std::string>& lines,
                               const std::string& key = kShiftKey) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "|") + line;
  PuzzleBook book = BlankBook();
  WritePage(book, 1, text, key);
  return book;
}

// The system's model of English (pocketsphinx-en-us), read once for all
// the tests of a run; a failure when it cannot be read.
inline const LanguageModel& EnglishModel() {
  static const ModelLoad load = LoadLanguageModel(kDefaultModelPath);
  if (!load.model) throw std::runtime_error("cannot read the model: " + load.failure);
  return *load.model;
}

// The system's word list (wamerican), read once for all the tests of a
// run; a failure when it cannot be read.
inline const WordList& SystemWordList() {
  static const WordList list = [] {
    std::ifstream file(kDefaultWordListPath);
    if (!file) throw std::runtime_error(std::string("cannot read ") + kDefaultWordListPath);
    std::ostringstream text;
    text << file.rdbuf();
    return WordList::FromText(text.str());
  }();
  return list;
}

}  // namespace glimwork::testing
