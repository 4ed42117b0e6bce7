#include "solver/book_check.h"

#include <algorithm>

#include "solver/duplicate_pages.h"

namespace glimwork {

bool BookCheck::AllSound() const {
  return std::all_of(pages.begin(), pages.end(), [](const PageCheck& p) { return p.IsSound(); });
}

}  // namespace glimwork
