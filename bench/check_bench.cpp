// glimbook check's work on a full book of ordinary sayings with the default
// word list: reading and indexing the list, then every page checked.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "book/posix_file_store.h"
#include "glimbook/check_options.h"
#include "glimbook/check_report.h"
#include "solver/book_check.h"
#include "support/enciphered_book.h"

namespace glimwork::bench {
namespace {

constexpr const char* kWordListPath = "/usr/share/dict/american-english";

std::optional<WordList> LoadWordList() {
  PosixFileStore store;
  const FileRead file = store.Read(kWordListPath);
  if (!file.read()) return std::nullopt;
  return WordList::FromText(file.content);
}

void BM_LoadDefaultWordList(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<WordList> list = LoadWordList();
    if (!list) {
      state.SkipWithError("the word list cannot be read (package wamerican)");
      return;
    }
    benchmark::DoNotOptimize(list->size());
  }
}
BENCHMARK(BM_LoadDefaultWordList)->Unit(benchmark::kMillisecond);

// The whole command's work but for reading the book: the list loaded, each
// page checked, the report written. Each page is timed on its own, for the
// median and the worst page.
void CheckWholeBook(benchmark::State& state, const PuzzleBook& book) {
  std::vector<double> pageSeconds(kPages + 1, 0);
  for (auto _ : state) {
    std::optional<WordList> list = LoadWordList();
    if (!list) {
      state.SkipWithError("the word list cannot be read (package wamerican)");
      return;
    }
    const ModelLoad model = LoadLanguageModel(kDefaultModelPath);
    if (!model.model) {
      state.SkipWithError("the language model cannot be read (package pocketsphinx-en-us)");
      return;
    }
    BookCheck whole;
    for (int page = 1; page <= kPages; ++page) {
      const auto start = std::chrono::steady_clock::now();
      BookCheck one = CheckBook(book, {page}, *list, *model.model, {});
      pageSeconds[page] +=
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      whole.pages.push_back(std::move(one.pages.front()));
    }
    benchmark::DoNotOptimize(glimbook::CheckReportText(whole).size());
  }
  const double runs = static_cast<double>(state.iterations());
  std::vector<double> perPage(pageSeconds.begin() + 1, pageSeconds.end());
  for (double& seconds : perPage) seconds /= runs;
  const auto worst = std::max_element(perPage.begin(), perPage.end());
  state.counters["worst_page"] = static_cast<double>(worst - perPage.begin() + 1);
  state.counters["page_worst_seconds"] = *worst;
  std::nth_element(perPage.begin(), perPage.begin() + kPages / 2, perPage.end());
  state.counters["page_median_seconds"] = perPage[kPages / 2];
}

void BM_CheckFullBook(benchmark::State& state) {
  CheckWholeBook(state, testing::SayingsBook());
}
BENCHMARK(BM_CheckFullBook)->Unit(benchmark::kMillisecond);

// A book of one text on every page, each under a key of its own.
PuzzleBook BookOfOneText(const std::string& text) {
  PuzzleBook book = testing::BlankBook();
  for (int page = 1; page <= kPages; ++page) {
    testing::WritePage(book, page, text, testing::ShiftedKey(page));
  }
  return book;
}

// Every letter on every page: each word has thousands of candidates.
void BM_CheckPangramBook(benchmark::State& state) {
  CheckWholeBook(state, BookOfOneText("THE QUICK BROWN FOX JUMPS OVER|THE LAZY DOG."));
}
BENCHMARK(BM_CheckPangramBook)->Unit(benchmark::kMillisecond)->Iterations(1);

// A book as glimbook check does it: the list and the model read, then all
// the pages checked at once, helpers called in as the command calls them
// (one for each further processor, three at most), each reading its own
// model.
void CheckWithHelpers(benchmark::State& state, const PuzzleBook& book) {
  std::vector<int> pages;
  for (int page = 1; page <= kPages; ++page) pages.push_back(page);
  const CheckHelpers helpers = glimbook::HelpersReading(kDefaultModelPath);
  for (auto _ : state) {
    std::optional<WordList> list = LoadWordList();
    const ModelLoad model = LoadLanguageModel(kDefaultModelPath);
    if (!list || !model.model) {
      state.SkipWithError("the word list or the model cannot be read");
      return;
    }
    const BookCheck check = CheckBook(book, pages, *list, *model.model, {}, helpers);
    benchmark::DoNotOptimize(glimbook::CheckReportText(check).size());
  }
  state.counters["helpers"] = helpers.threads;
}

void BM_CheckPangramBookWithHelpers(benchmark::State& state) {
  CheckWithHelpers(state, BookOfOneText("THE QUICK BROWN FOX JUMPS OVER|THE LAZY DOG."));
}
BENCHMARK(BM_CheckPangramBookWithHelpers)->Unit(benchmark::kMillisecond)->UseRealTime();

// 25 pangrams and near ones, short and odd, each under a key of its own:
// the hardest book the check has met, many of its pages with dozens of
// readings near the text.
PuzzleBook ShortPangramsBook() {
  static const char* const kTexts[kPages] = {
      "QUICK BROWN FOX JUMPS.",
      "THE DOG BIT THE MAN.",
      "FIVE BOXING WIZARDS JUMP QUICKLY.",
      "PACK MY BOX WITH FIVE DOZEN LIQUOR|JUGS.",
      "SPHINX OF BLACK QUARTZ, JUDGE MY|VOW.",
      "HOW VEXINGLY QUICK DAFT ZEBRAS|JUMP.",
      "JACKDAWS LOVE MY BIG SPHINX OF|QUARTZ.",
      "BIG FJORDS VEX QUICK WALTZ NYMPH.",
      "WALTZ, BAD NYMPH, FOR QUICK JIGS|VEX.",
      "GLIB JOCKS QUIZ NYMPH TO VEX|DWARF.",
      "HE SAW HER.",
      "BIG RED BUS.",
      "SHE SELLS SEA SHELLS.",
      "JUMPY ZEBRA VOWS.",
      "THE CAT SAT ON THE MAT.",
      "WE ARE HERE.",
      "BLOWZY NIGHT FROCKS QUIZ JUMPED|VEX.",
      "QUICK ZEPHYRS BLOW, VEXING DAFT|JIM.",
      "TWO DRIVEN JOCKS HELP FAX MY BIG|QUIZ.",
      "THE FIVE BOXING WIZARDS JUMP|QUICKLY.",
      "MY GIRL WOVE SIX DOZEN PLAID|JACKETS BEFORE SHE QUIT.",
      "CRAZY FREDRICK BOUGHT MANY VERY|EXQUISITE OPAL JEWELS.",
      "A QUICK MOVEMENT OF THE ENEMY WILL|JEOPARDIZE SIX GUNBOATS.",
      "VAMP FOX HELD QUARTZ DUCK JUST BY|WING.",
      "JOBS FOR BIG WALTZ NYMPHS QUICK|VEX."};
  PuzzleBook book = testing::BlankBook();
  for (int page = 1; page <= kPages; ++page) {
    testing::WritePage(book, page, kTexts[page - 1], testing::ShiftedKey(page));
  }
  return book;
}

void BM_CheckShortPangramsBook(benchmark::State& state) {
  CheckWholeBook(state, ShortPangramsBook());
}
BENCHMARK(BM_CheckShortPangramsBook)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CheckShortPangramsBookWithHelpers(benchmark::State& state) {
  CheckWithHelpers(state, ShortPangramsBook());
}
BENCHMARK(BM_CheckShortPangramsBookWithHelpers)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every letter once on every page, some words not in the list.
void BM_CheckEveryLetterOnceBook(benchmark::State& state) {
  CheckWholeBook(state, BookOfOneText("CWM FJORD BANK GLYPHS VEXT QUIZ"));
}
BENCHMARK(BM_CheckEveryLetterOnceBook)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimwork::bench
