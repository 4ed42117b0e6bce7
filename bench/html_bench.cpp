// glimbook html on a full book: whole runs of the built program, and the
// page's making alone in memory.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench_app.h"
#include "book/posix_file_store.h"
#include "book/puzzle_file.h"
#include "glimbook/book_loading.h"
#include "glimbook/glimbook_run.h"
#include "glimbook/html_page.h"
#include "glimbook/page_selection.h"
#include "glimbook/printable_puzzles.h"
#include "support/temp_dir.h"

namespace glimwork::bench {
namespace {

// Whole runs writing STORY.html beside the book, timed by the wall clock;
// the child's CPU time as a counter.
void BM_GlimbookHtmlFullBook(benchmark::State& state) {
  testing::TempDir directory;
  PosixFileStore(directory.path()).Replace("STORY.DAT", FullBookFile());
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const testing::GlimbookRun run = testing::RunGlimbookIn(directory.path(), {"html", "STORY"});
    if (run.status != 0) {
      state.SkipWithError(("glimbook failed: " + run.err).c_str());
      return;
    }
    state.SetIterationTime(run.wallSeconds);
    wall += run.wallSeconds;
    cpu += run.cpuSeconds;
  }
  state.counters["run_seconds"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
  state.counters["child_cpu_seconds"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GlimbookHtmlFullBook)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HtmlFullBook(benchmark::State& state) {
  PuzzleBook book = glimbook::NewBook();
  ReadPuzzleFile(FullBookFile(), book);
  std::ostringstream ignored;
  std::istringstream none;
  glimbook::CommandStreams streams{none, ignored, ignored};
  const auto puzzles = glimbook::PrintablePuzzles(book, {glimbook::AllPages(), false}, streams);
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
