// glimbook html on a full book: the page's making alone in memory (the
// whole runs are beside pdf's, in glimbook_bench.cpp).
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench_app.h"
#include "book/puzzle_file.h"
#include "full_book_puzzles.h"
#include "glimbook/book_loading.h"
#include "glimbook/html_page.h"
#include "glimbook/page_selection.h"
#include "glimbook/printable_puzzles.h"

namespace glimwork::bench {
namespace {

void BM_HtmlFullBook(benchmark::State& state) {
  const auto puzzles = FullBookPuzzles();
  const glimbook::HtmlRequest request{"STORY", false, false};
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string html = glimbook::PuzzleHtml(puzzles, request);
    size = html.size();
    benchmark::DoNotOptimize(html.data());
  }
  state.counters["html_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_HtmlFullBook)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glimwork::bench
