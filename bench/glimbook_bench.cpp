// glimbook on a full book: whole runs of the built program (start-up, font
// set-up, the work, the file written), and the typesetting alone in memory,
// so that the difference shows where a run's time goes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "bench_app.h"
#include "book/posix_file_store.h"
#include "book/puzzle_file.h"
#include "full_book_puzzles.h"
#include "glimbook/book_loading.h"
#include "glimbook/glimbook_run.h"
#include "glimbook/page_selection.h"
#include "glimbook/paper_size.h"
#include "glimbook/pdf_document.h"
#include "glimbook/printable_puzzles.h"
#include "glimbook/quotation_filling.h"
#include "glimbook/quotation_reader.h"
#include "support/enciphered_book.h"
#include "support/temp_dir.h"

namespace glimwork::bench {
namespace {

// Whole runs, timed by the wall clock; the child's CPU time as a counter.
// A run that ends with another status than `status` is a failure.
void MeasureRuns(benchmark::State& state, const std::string& directory,
                 const std::vector<std::string>& arguments, const std::string& removeFirst = "",
                 int status = 0) {
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    if (!removeFirst.empty()) {
      state.PauseTiming();
      std::remove((directory + "/" + removeFirst).c_str());
      state.ResumeTiming();
    }
    const testing::GlimbookRun run = testing::RunGlimbookIn(directory, arguments);
    if (run.status != status) {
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

struct FullBookDirectory {
  testing::TempDir directory;
  FullBookDirectory() { PosixFileStore(directory.path()).Replace("STORY.DAT", FullBookFile()); }
};

void BM_GlimbookStart(benchmark::State& state) {
  testing::TempDir directory;
  MeasureRuns(state, directory.path(), {"--version"});
}
BENCHMARK(BM_GlimbookStart)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GlimbookPdfFullBook(benchmark::State& state) {
  FullBookDirectory book;
  MeasureRuns(state, book.directory.path(), {"pdf", "STORY", "--paper", "a4"});
}
BENCHMARK(BM_GlimbookPdfFullBook)->UseManualTime()->Unit(benchmark::kMillisecond);

// The web page of the same book, written as STORY.html beside it.
void BM_GlimbookHtmlFullBook(benchmark::State& state) {
  FullBookDirectory book;
  MeasureRuns(state, book.directory.path(), {"html", "STORY"});
}
BENCHMARK(BM_GlimbookHtmlFullBook)->UseManualTime()->Unit(benchmark::kMillisecond);

// The full puzzle sheet of a book of 25 sayings, as check's benchmark
// reads it: the check solves every page for its clues and difficulty.
void BM_GlimbookPdfSayingsWithClues(benchmark::State& state) {
  testing::TempDir directory;
  PosixFileStore(directory.path()).Replace("STORY.DAT", PuzzleFileText(testing::SayingsBook()));
  MeasureRuns(state, directory.path(),
              {"pdf", "STORY", "--paper", "a4", "--clues", "--difficulty", "--grid"});
}
BENCHMARK(BM_GlimbookPdfSayingsWithClues)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same on a book of one short puzzle: start-up and font set-up with
// next to no typesetting.
void BM_GlimbookPdfOnePuzzle(benchmark::State& state) {
  testing::TempDir directory;
  PuzzleBook book = glimbook::NewBook();
  book.SolutionLines[1][1].replace(0, 2, "AB");
  book.CipherLines[1][1].replace(0, 2, "BA");
  PosixFileStore(directory.path()).Replace("STORY.DAT", PuzzleFileText(book));
  MeasureRuns(state, directory.path(), {"pdf", "STORY", "--paper", "a4"});
}
BENCHMARK(BM_GlimbookPdfOnePuzzle)->UseManualTime()->Unit(benchmark::kMillisecond);

std::string TwentyFiveQuotations() {
  std::string text;
  for (int i = 1; i <= kPages; ++i) {
    text +=
        "\u201cThe five boxing wizards jump quickly; pack my box with five dozen liquor "
        "jugs\u2026 number " +
        std::to_string(i) + ".\u201d\n\t-- Someone Somewhere\n\n";
  }
  return text;
}

void BM_GlimbookAddFullBook(benchmark::State& state) {
  testing::TempDir directory;
  std::FILE* quotes = std::fopen((directory / "quotes.txt").c_str(), "w");
  const std::string text = TwentyFiveQuotations();
  std::fwrite(text.data(), 1, text.size(), quotes);
  std::fclose(quotes);
  MeasureRuns(state, directory.path(), {"add", "NEW", "quotes.txt"}, "NEW.DAT");
}
BENCHMARK(BM_GlimbookAddFullBook)->UseManualTime()->Unit(benchmark::kMillisecond);

// check of a book of 25 sayings with the system's word list: start-up,
// reading the book and the list, the search, the report. Most pages have
// other readings too, so the status is 1.
void BM_GlimbookCheckFullBook(benchmark::State& state) {
  testing::TempDir directory;
  PosixFileStore(directory.path()).Replace("STORY.DAT", PuzzleFileText(testing::SayingsBook()));
  MeasureRuns(state, directory.path(), {"check", "STORY"}, "", 1);
}
BENCHMARK(BM_GlimbookCheckFullBook)->UseManualTime()->Unit(benchmark::kMillisecond);

// The typesetting of a full book once the fonts are loaded: what a run of
// pdf does beyond start-up, font set-up and reading the book.
void BM_TypesetFullBook(benchmark::State& state) {
  const auto puzzles = FullBookPuzzles();
  const glimbook::PdfRequest request{"STORY", glimbook::PaperNamed("a4"), true};
  glimbook::PuzzlePdf(puzzles, request);  // loads the fonts
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string pdf = glimbook::PuzzlePdf(puzzles, request);
    size = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_TypesetFullBook)->Unit(benchmark::kMillisecond);

// Reading, wrapping and enciphering 25 quotations, without the file.
void BM_FillTwentyFivePages(benchmark::State& state) {
  const std::string text = TwentyFiveQuotations();
  SystemClock clock;
  MixingGenerator random;
  for (auto _ : state) {
    PuzzleBook book = glimbook::NewBook();
    const glimbook::QuotationInput input = glimbook::ReadQuotations(text);
    benchmark::DoNotOptimize(glimbook::FillEmptyPages(book, input.quotations, random, clock));
  }
}
BENCHMARK(BM_FillTwentyFivePages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimwork::bench
