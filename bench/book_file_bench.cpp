// Loading and saving a book whose 25 pages are all written and enciphered.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench_app.h"
#include "book/posix_file_store.h"
#include "book/puzzle_file.h"
#include "support/temp_dir.h"

namespace glimwork::bench {
namespace {

void BM_ReadPuzzleFile(benchmark::State& state) {
  const std::string content = FullBookFile();
  PuzzleBook book;
  for (auto _ : state) {
    ReadPuzzleFile(content, book);
    benchmark::DoNotOptimize(book.SolutionLines);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(content.size()));
}
BENCHMARK(BM_ReadPuzzleFile);

void BM_PuzzleFileText(benchmark::State& state) {
  BenchApp bench;
  FillBook(bench.app);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = PuzzleFileText(bench.app.book);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_PuzzleFileText);

// Start-up's half: the whole file from the disk, then its lines into the book.
void BM_LoadBookFromDisk(benchmark::State& state) {
  testing::TempDir directory;
  PosixFileStore store(directory.path());
  if (directory.path().empty() || store.Replace("STORY.DAT", FullBookFile())) {
    state.SkipWithError("cannot write the book to a temporary directory");
    return;
  }
  PuzzleBook book;
  for (auto _ : state) {
    const FileRead file = store.Read("STORY.DAT");
    ReadPuzzleFile(file.content, book);
    benchmark::DoNotOptimize(book.CipherLines);
  }
}
BENCHMARK(BM_LoadBookFromDisk);

// Escape's half: the file text, written beside the old file, flushed to the
// disk and renamed over it.
void BM_SaveBookToDisk(benchmark::State& state) {
  testing::TempDir directory;
  PosixFileStore store(directory.path());
  BenchApp bench;
  FillBook(bench.app);
  for (auto _ : state) {
    if (const std::optional<Failure> failure =
            store.Replace("STORY.DAT", PuzzleFileText(bench.app.book))) {
      state.SkipWithError(failure->cause.c_str());
      break;
    }
  }
}
BENCHMARK(BM_SaveBookToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glimwork::bench
