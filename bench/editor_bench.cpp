// The editor's own work per command, on the in-memory screen.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "editor/create_cipher.h"
#include "editor/edit_loop.h"
#include "editor/painting.h"

namespace glimwork::bench {
namespace {

// One typed key in the middle of a line, as the key loop runs it up to the
// picture being handed to the terminal. Every other key is a Backspace, so
// the line never fills up.
void BM_TypedKeyInMemory(benchmark::State& state) {
  BenchApp bench;
  App& app = bench.app;
  FillBook(app);
  app.CursorCol = static_cast<std::int16_t>(app.layout.FirstTextCol + 10);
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

}  // namespace
}  // namespace glimwork::bench
