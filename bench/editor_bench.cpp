// The editor's own work per command, on the in-memory screen.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "book/posix_file_store.h"
#include "editor/check_page.h"
#include "editor/create_cipher.h"
#include "editor/edit_loop.h"
#include "editor/painting.h"
#include "solver/check_resources.h"
#include "support/enciphered_book.h"

namespace glimwork::bench {
namespace {

// One typed key in the middle of a line, as the key loop runs it up to the
// picture being handed to the terminal. Every other key is a Backspace, so
// the line never fills up.
void BM_TypedKeyInMemory(benchmark::State& state) {
  BenchApp bench;
  App& app = bench.app;
  FillBook(app);
  app.edit.CursorCol = static_cast<std::int16_t>(app.layout.FirstTextCol + 10);
  bool typed = false;
  for (auto _ : state) {
    typed = !typed;
    RunKeyCommand(app, typed ? CharKey('a') : CharKey(key::Backspace));
    app.console.Present();
  }
  benchmark::DoNotOptimize(app.console.screen());
}
BENCHMARK(BM_TypedKeyInMemory);

void BM_FullRepaint(benchmark::State& state) {
  BenchApp bench;
  FillBook(bench.app);
  for (auto _ : state) {
    RedrawScreen(bench.app);
    bench.app.console.Present();
  }
  benchmark::DoNotOptimize(bench.app.console.screen());
}
BENCHMARK(BM_FullRepaint);

// F10 on a full page: a new key with no fixed letter, the six lines
// enciphered and repainted.
void BM_CreateCipher(benchmark::State& state) {
  BenchApp bench;
  FillBook(bench.app);
  for (auto _ : state) {
    CreateCipher(bench.app);
    bench.app.console.Present();
  }
  benchmark::DoNotOptimize(bench.app.book.CipherLines);
}
BENCHMARK(BM_CreateCipher);

// F2 on a page: the check's work up to the line on the top edge, the word
// list (copied into the in-memory files beforehand) and the model read at
// the first key only, as in the editor. Arg 0: the first key, with the
// reading; 1: a later one. The page: a saying, or the pangram.
void EditorCheckKey(benchmark::State& state, const std::string& text) {
  BenchApp bench;
  App& app = bench.app;
  PosixFileStore disk;
  const FileRead list = disk.Read(kDefaultWordListPath);
  if (!list.read()) {
    state.SkipWithError("the word list cannot be read (package wamerican)");
    return;
  }
  bench.files.files[kDefaultWordListPath] = list.content;
  testing::WritePage(app.book, 1, text, testing::ShiftedKey(3));
  app.edit.CurrentPage = 1;
  const bool first = state.range(0) == 0;
  std::string line;
  for (auto _ : state) {
    if (first) app.checkResources.reset();
    line = CheckOfCurrentPage(app);
  }
  if (line.rfind("cannot", 0) == 0) state.SkipWithError(line.c_str());
  benchmark::DoNotOptimize(line);
}

void BM_EditorCheckKeySaying(benchmark::State& state) {
  EditorCheckKey(state, "THE EARLY BIRD CATCHES THE WORM,|BUT THE SECOND MOUSE GETS THE|CHEESE.");
}
BENCHMARK(BM_EditorCheckKeySaying)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EditorCheckKeyPangram(benchmark::State& state) {
  EditorCheckKey(state, "THE QUICK BROWN FOX JUMPS OVER|THE LAZY DOG.");
}
BENCHMARK(BM_EditorCheckKeyPangram)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimwork::bench
