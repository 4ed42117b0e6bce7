#pragma once

#include <string>
#include <vector>

namespace glimwork::testing {

// A page as a user types it into the editor: its lines, and whether F10 is
// pressed after them.
struct TypedPage {
  std::vector<std::string> lines;
  bool encipher = true;
};

// Runs the editor's key loop on the book STORY in `directory`: types the
// pages from page 1 on, one after the other, then saves with Escape. The
// file is the editor's own save. Returns the file's content.
std::string MakeBookWithEditor(const std::string& directory, const std::vector<TypedPage>& pages);

}  // namespace glimwork::testing
