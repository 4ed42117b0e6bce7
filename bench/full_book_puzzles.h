#pragma once
// The puzzles of a full book, as pdf and html take them, for the benchmarks
// of their making in memory.
#include <sstream>
#include <vector>

#include "bench_app.h"
#include "book/puzzle_file.h"
#include "glimbook/book_loading.h"
#include "glimbook/page_selection.h"
#include "glimbook/printable_puzzles.h"

namespace glimwork::bench {

inline std::vector<glimbook::PrintablePuzzle> FullBookPuzzles() {
  PuzzleBook book = glimbook::NewBook();
  ReadPuzzleFile(FullBookFile(), book);
  std::ostringstream ignored;
  std::istringstream none;
  glimbook::CommandStreams streams{none, ignored, ignored};
  return glimbook::PrintablePuzzles(book, {glimbook::AllPages(), false}, streams);
}

}  // namespace glimwork::bench
