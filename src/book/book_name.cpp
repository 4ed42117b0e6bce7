/*
 * Normalises a book name and then checks it, giving the first objection found.
 */
#include "book/book_name.h"

#include <algorithm>

namespace glimwork {

std::string BuildFileStem(const std::string& commandTail) {
  std::string stem =
      commandTail.substr(std::min(commandTail.find_first_not_of(' '), commandTail.size()));
  for (char& c : stem) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return stem;
}

std::string FileStemError(const std::string& fileStem) {
  if (fileStem.empty()) return "filename missing.";
  // "MY BOOK.DAT" is told of its extension, not its space.
  if (fileStem.find('.') != std::string::npos) return "file extension used in filename";
  if (fileStem.find(' ') != std::string::npos) return "space(s) used in filename";
  if (fileStem.size() > 8) return "filename too long";
  return {};
}

}  // namespace glimwork
