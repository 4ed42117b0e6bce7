// glimwork_measure: the figures of the built program in a pseudo-terminal
// beside those of a peer editor (nano) measured in the same run, together
// with the Google Benchmark results, as one table.
//
//   glimwork_measure --program PATH [--peer PATH] [--benchmarks RESULTS.json]
//                    [--other-link PATH]
// The last is the same program linked the other way, for its start-up,
// memory and the cost of its first exception.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "benchmark_results.h"
#include "program_figures.h"

using namespace glimwork::bench;

namespace {

// The unit is chosen from the value before rounding: 0.00025 gives "250.0 us" and 0.2 gives
// "200.00 ms", but 0.00099996 still falls under microseconds and gives "1000.0 us".
std::string Duration(double seconds) {
  char text[32];
  if (seconds < 1e-6) {
    std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
  } else if (seconds < 1e-3) {
    std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
  } else if (seconds < 1) {
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.2f s", seconds);
  }
  return text;
}

// The unit is appended as it stands, so a caller that wants a blank before it must include one, as
// in " bytes sent".
std::string Number(double value, const char* unit = "") {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%s", value, unit);
  return text;
}

std::string Ratio(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Takes KiB and shows MiB: 1536 gives "1.5 MiB".
std::string Kib(long kib) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", kib / 1024.0);
  return text;
}

// The table fits an 80-column window.
constexpr std::size_t kTableWidth = 80;

// Prints a text in lines of at most kTableWidth columns, broken at blanks;
// the lines after the first are indented by `indent`.
void Wrapped(const std::string& text, std::size_t indent = 0) {
  std::size_t start = 0, column = 0;
  while (start < text.size()) {
    // The first line has the full width and later ones lose the indent, so an indent of 8 leaves
    // 72 columns. The indent must stay below kTableWidth: with a room of 0 the loop would not
    // advance.
    const std::size_t room = kTableWidth - column;
    std::size_t end = text.size();
    if (end - start > room) {
      // The search begins at the character just past the room, so a blank there lets a line fill
      // the room exactly. A word longer than the room has no blank to break at and is cut at the
      // width.
      end = text.rfind(' ', start + room);
      if (end == std::string::npos || end <= start) end = start + room;
    }
    std::printf("%s\n", text.substr(start, end - start).c_str());
    // The blanks at the break are skipped, so the next line starts with a word right after its
    // indent, and blanks at the end of the text don't produce a further line.
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
    if (start < text.size()) std::printf("%s", std::string(indent, ' ').c_str());
    column = indent;
  }
}

// One figure: what it is, ours, the peer's and their ratio on one line, and
// its target and verdict on a line of their own below, so that the row fits
// 80 columns.
void Row(const std::string& what, const std::string& ours, const std::string& peer = "",
         const std::string& ratio = "", const std::string& target = "",
         const std::string& verdict = "") {
  // A name that doesn't fit its column of 42 is printed above, and the figures follow with that
  // column blank, so that they stay aligned with the other rows.
  if (what.size() > 42) Wrapped("  " + what, 4);
  char figures[kTableWidth + 1];
  // The columns add up to 76: 2 + 42, then 12, 12 and 8 with their blanks. The widths are
  // minimums, so a longer figure pushes the rest to the right, and snprintf cuts the line at 80.
  std::snprintf(figures, sizeof figures, "  %-42s %11s %11s %7s",
                what.size() > 42 ? "" : what.c_str(), ours.c_str(), peer.c_str(), ratio.c_str());
  std::string line = figures;
  // Empty columns leave padding at the end. If the line were all blanks, the search would give
  // npos, and npos + 1 is 0, so the whole line would be erased.
  line.erase(line.find_last_not_of(' ') + 1);
  std::printf("%s\n", line.c_str());
  // A target with its verdict, or a note on the figure.
  if (target.empty() && verdict.empty()) return;
  // Without a verdict the target is printed as a bare note. With one it reads, for instance,
  // "target < 1 s: met".
  std::string below = verdict.empty() ? "      " + target : "      target " + target;
  if (!verdict.empty()) below += ": " + verdict;
  Wrapped(below, 8);
}

void Heading(const std::string& text) {
  Wrapped(text, 2);
}

std::string Verdict(bool met) {
  return met ? "met" : "MISSED";
}

// glimbook check on a full book: the whole, its median page and its worst.
void CheckRows(const std::map<std::string, BenchmarkResult>& results) {
  const auto load = results.find("BM_LoadDefaultWordList");
  Row("word list read and indexed (wamerican)",
      load == results.end() ? "-" : Duration(load->second.cpuSeconds));
  const auto check = results.find("BM_CheckFullBook");
  // The page figures are counters of this same benchmark, so without it their rows are left out
  // too.
  if (check == results.end()) {
    Row("check a full book, list loading included", "-");
    return;
  }
  const double seconds = check->second.cpuSeconds;
  Row("check a full book, list loading included", Duration(seconds), "", "", "< 1 s",
      Verdict(seconds < 1));
  const std::map<std::string, double>& counters = check->second.counters;
  // A missing counter counts as 0 and is shown as "0 ns", not as "-".
  auto counter = [&](const char* name) {
    const auto it = counters.find(name);
    return it == counters.end() ? 0.0 : it->second;
  };
  // The page figures come from a steady clock and the whole from CPU time, so they need not add
  // up.
  Row("  median page", Duration(counter("page_median_seconds")));
  // Counters are doubles; without the cast to int, page 7 would be printed as 7.000000.
  Row("  worst page (page " + std::to_string(static_cast<int>(counter("worst_page"))) + ")",
      Duration(counter("page_worst_seconds")));
}

void BenchmarkRows(const std::optional<std::map<std::string, BenchmarkResult>>& results) {
  Heading("In memory (Google Benchmark, CPU time per operation)");
  if (!results) {
    Row("(no benchmark results)", "");
    return;
  }
  // The first text must be the exact name in the JSON, which is the name registered with BENCHMARK
  // plus any suffix the library adds. A name that isn't found gives "-" and no error.
  const std::pair<const char*, const char*> rows[] = {
      {"BM_TypedKeyInMemory", "typed key through the editing loop"},
      {"BM_TerminalUpdateAfterTypedKey", "terminal update after one typed key"},
      {"BM_FullRepaint", "full repaint (RedrawScreen)"},
      {"BM_CreateCipher", "CreateCipher on a full page"},
      {"BM_ReadPuzzleFile", "ReadPuzzleFile, full book"},
      {"BM_PuzzleFileText", "PuzzleFileText, full book"},
      {"BM_LoadBookFromDisk", "load a full book from disk"},
      {"BM_SaveBookToDisk", "save a full book to disk (atomic)"}};
  for (const auto& [name, what] : rows) {
    const auto it = results->find(name);
    if (it == results->end()) {
      Row(what, "-");
      continue;
    }
    std::string ours = Duration(it->second.cpuSeconds);
    // A result that carries this counter gets the bytes as a note below its row. As no verdict is
    // passed, Row doesn't call it a target.
    const auto bytes = it->second.counters.find("bytes_per_update");
    Row(what, ours, "", "",
        bytes == it->second.counters.end() ? "" : Number(bytes->second, " bytes sent"));
  }
  CheckRows(*results);
}

// One row of the terminal table as data. `value` picks a figure from either program and gives
// nothing when it wasn't measured, `show` formats it for both columns, and `target` is only the
// printed text. `verdict` may be null for a row that isn't judged, so it must be tested before it
// is called.
struct Comparison {
  std::string what;
  std::function<std::optional<double>(const ProgramFigures&)> value;
  std::function<std::string(double)> show;
  std::string target;
  // Whether the target is met, from the program's value and the ratio.
  std::function<std::string(double, std::optional<double>)> verdict;
};

// glimbook's whole runs, by the wall clock, and the typesetting beside them
// that tells where a run's time goes.
void GlimbookRows(const std::optional<std::map<std::string, BenchmarkResult>>& results) {
  Heading("glimbook (whole runs of the built program, wall time per run)");
  // The names of whole runs end in "/manual_time" because the library adds this to benchmarks
  // registered with UseManualTime. An empty `counter` stands for the in-memory benchmarks, which
  // are judged by CPU time.
  struct GlimbookRow {
    const char* name;
    const char* what;
    const char* counter;
    double target;  // seconds; 0 for none
  };
  const GlimbookRow rows[] = {
      {"BM_GlimbookStart/manual_time", "start-up alone (--version)", "run_seconds", 0},
      {"BM_GlimbookPdfOnePuzzle/manual_time", "pdf of one puzzle (start-up, fonts)", "run_seconds",
       0},
      {"BM_GlimbookPdfFullBook/manual_time", "pdf of a full 25-page book", "run_seconds", 0.2},
      {"BM_TypesetFullBook", "  of which typesetting (in memory)", "", 0},
      {"BM_GlimbookHtmlFullBook/manual_time", "html of a full 25-page book", "run_seconds", 0.1},
      {"BM_HtmlFullBook", "  of which the page (in memory)", "", 0},
      {"BM_GlimbookAddFullBook/manual_time", "add filling 25 pages of a new book", "run_seconds",
       0},
      {"BM_FillTwentyFivePages", "  of which reading, wrapping, ciphers", "", 0},
      {"BM_GlimbookCheckFullBook/manual_time", "check of a full book (25 sayings)", "run_seconds",
       1}};
  for (const GlimbookRow& row : rows) {
    if (!results || results->find(row.name) == results->end()) {
      Row(row.what, "-");
      continue;
    }
    const auto it = results->find(row.name);
    // A whole run does its work in a child process, which the benchmark's own cpu_time doesn't
    // cover, so its wall time is taken from run_seconds. The in-memory rows have no such counter
    // and fall back to cpu_time.
    const auto counter = it->second.counters.find(row.counter);
    const double seconds =
        counter == it->second.counters.end() ? it->second.cpuSeconds : counter->second;
    // The target must be undercut: a run of exactly 0.2 s against 0.2 is MISSED.
    if (row.target > 0) {
      Row(row.what, Duration(seconds), "", "", "under " + Duration(row.target),
          Verdict(seconds < row.target));
    } else {
      Row(row.what, Duration(seconds));
    }
  }
}

void TerminalRows(const ProgramFigures& ours, const std::optional<ProgramFigures>& peer,
                  const MeasureOptions& options, const std::string& peerName) {
  Heading("In a pseudo-terminal (" + std::to_string(options.rows) + " x " +
          std::to_string(options.cols) + ", xterm-256color; large window " +
          std::to_string(options.largeRows) + " x " + std::to_string(options.largeCols) +
          "): glimwork / " + peerName);
  // The ratio is ours divided by the peer's, so smaller is better: 2 ms against 5 ms is 0.40 and
  // meets a limit of 0.5. "no peer" also appears when the peer ran but its figure is missing or 0.
  // The limit is captured by value because the inner function outlives this call.
  auto ratioTarget = [](double limit) {
    return [limit](double, std::optional<double> ratio) {
      return ratio ? Verdict(*ratio <= limit) : std::string("no peer");
    };
  };
  // Compares the value before rounding, so 3.004 calls is shown as "3.00" and still misses a limit
  // of 3.
  auto atMost = [](double limit) {
    return [limit](double value, std::optional<double>) { return Verdict(value <= limit); };
  };
  // Turns a pointer to a field into the function a Comparison needs, so that the same row can read
  // our figures and the peer's.
  auto seconds = [](std::optional<double> ProgramFigures::*field) {
    return [field](const ProgramFigures& f) { return f.*field; };
  };
  auto kib = [](std::optional<long> ProgramFigures::*field) {
    return [field](const ProgramFigures& f) -> std::optional<double> {
      // A figure that wasn't measured stays missing; turned into 0, it would be printed and judged
      // as a real value.
      if (!(f.*field)) return std::nullopt;
      return static_cast<double>(*(f.*field));
    };
  };
  // The values were whole KiB before they became doubles, so the cast back loses nothing.
  auto showKib = [](double v) { return Kib(static_cast<long>(v)); };
  // How much a figure grows from the window of the picture's size to the
  // large one; met while it stays within `slack` of it.
  auto growth = [](const std::function<std::optional<double>(const ProgramFigures&)>& small,
                   const std::function<std::optional<double>(const ProgramFigures&)>& large) {
    // With 10 ms in the small window and 12 ms in the large one this gives 1.20, which a limit of
    // 1.25 accepts. For these rows the ratio column compares our growth with the peer's growth,
    // not their times or sizes.
    return [small, large](const ProgramFigures& f) -> std::optional<double> {
      const auto a = small(f), b = large(f);
      if (!a || !b || *a <= 0) return std::nullopt;
      return *b / *a;
    };
  };
  // The target text and the limit in the verdict are separate: "about 1.1" is judged at 1.15, and
  // "about 1: no growth" at 1.25 for CPU but 1.05 for memory. Change both together. Number is
  // wrapped in a lambda because its default argument is lost when it is passed as a function of
  // one double.
  const Comparison rows[] = {
      {"bytes per typed character, end of line",
       [](const ProgramFigures& f) { return f.bytesPerCharAtLineEnd; },
       [](double v) { return Number(v); }, "<= 4 (1: cursor stands)",
       [](double v, std::optional<double>) {
         // Three outcomes: 1 byte is "met", 2.5 is "within 4, not 1" and 5 is "MISSED".
         return v <= 1   ? std::string("met")
                : v <= 4 ? std::string("within 4, not 1")
                         : std::string("MISSED");
       }},
      {"bytes per typed character, mid-line",
       [](const ProgramFigures& f) { return f.bytesPerCharMidLine; },
       [](double v) { return Number(v); }, "", nullptr},
      {"CPU per typed key", [](const ProgramFigures& f) { return f.cpuSecondsPerKey; }, Duration,
       "ratio <= 0.5", ratioTarget(0.5)},
      {"system calls per typed key", [](const ProgramFigures& f) { return f.syscallsPerKey; },
       Ratio, "<= 3", atMost(3)},
      {"start-up to the first screen, from fork", seconds(&ProgramFigures::startSeconds), Duration,
       "ratio <= 0.5", ratioTarget(0.5)},
      {"CPU until it waits for the first key", seconds(&ProgramFigures::startCpuSeconds), Duration,
       "", nullptr},
      {"memory by then (VmHWM)", kib(&ProgramFigures::startPeakKiB), showKib, "", nullptr},
      {"  the same in a large window: start-up", seconds(&ProgramFigures::largeStartSeconds),
       Duration, "", nullptr},
      {"  CPU, large window / picture's size",
       growth(seconds(&ProgramFigures::startCpuSeconds),
              seconds(&ProgramFigures::largeStartCpuSeconds)),
       Ratio, "about 1: no growth", atMost(1.25)},
      {"  memory, large window / picture's size",
       growth(kib(&ProgramFigures::startPeakKiB), kib(&ProgramFigures::largeStartPeakKiB)), Ratio,
       "about 1: no growth", atMost(1.05)},
      {"bytes for the first key after a resize",
       [](const ProgramFigures& f) -> std::optional<double> {
         if (!f.bytesForKeyAfterResize) return std::nullopt;
         return static_cast<double>(*f.bytesForKeyAfterResize);
       },
       [](double v) { return Number(v); }, "<= 4", atMost(4)},
      {"help and back, bytes per changed cell",
       [](const ProgramFigures& f) { return f.helpBytesPerChangedCell; },
       [](double v) { return Number(v); }, "about 1.1", atMost(1.15)},
      {"peak resident memory (VmHWM)", kib(&ProgramFigures::peakResidentKiB), showKib, "ratio <= 1",
       ratioTarget(1)},
  };
  for (const Comparison& row : rows) {
    const std::optional<double> mine = row.value(ours);
    const std::optional<double> theirs = peer ? row.value(*peer) : std::nullopt;
    std::optional<double> ratio;
    // No ratio is formed when either side is missing or the peer's figure is 0, which would
    // otherwise divide by zero.
    if (mine && theirs && *theirs > 0) ratio = *mine / *theirs;
    // Without a figure of our own there is no verdict, and the target is then printed as a plain
    // note under the "-".
    Row(row.what, mine ? row.show(*mine) : "-", theirs ? row.show(*theirs) : "-",
        ratio ? Ratio(*ratio) : "", row.target,
        mine && row.verdict ? row.verdict(*mine, ratio) : "");
  }
  if (ours.cpuSecondsPerKey) {
    // Each pair is two keys, the character and the Backspace that removes it, hence the factor of
    // 2.
    std::string note =
        "  (CPU time over " + std::to_string(2 * options.cpuKeyPairs) +
        " keys, a character and a Backspace each pair, from " +
        (ours.cpuFromScheduler ? "/proc/PID/schedstat" : "utime+stime of /proc/PID/stat");
    // The figure in clock ticks is added only when the main one comes from schedstat; otherwise
    // the main figure is itself the one from utime and stime.
    if (ours.cpuFromScheduler && ours.cpuTickSecondsPerKey) {
      note += "; utime+stime of /proc/PID/stat, in clock ticks: " +
              Duration(*ours.cpuTickSecondsPerKey);
      if (peer && peer->cpuTickSecondsPerKey)
        note += " and " + Duration(*peer->cpuTickSecondsPerKey);
    }
    // The bracket is closed here because the parts before it are optional; the indent of 3 lines
    // up with the text after the opening one.
    Wrapped(note + ")", 3);
  }
  // A failure is reported below the table, and whatever figures were obtained stay in it.
  if (!ours.failure.empty()) Wrapped("  glimwork: " + ours.failure, 4);
  if (peer && !peer->failure.empty()) Wrapped("  " + peerName + ": " + peer->failure, 4);
}

// The program as built beside the same sources linked the other way.
void LinkRows(const ProgramFigures& built, const ProgramFigures& other, const std::string& how,
              const std::string& otherHow) {
  Heading("Linked " + how + " / linked " + otherHow);
  // The program as built takes the first column and the other one the peer's column, so a ratio
  // below 1 means that the program as built needs less. These rows have no targets.
  const auto row = [](const std::string& what, std::optional<double> a, std::optional<double> b,
                      const std::function<std::string(double)>& show) {
    Row(what, a ? show(*a) : "-", b ? show(*b) : "-", a && b && *b > 0 ? Ratio(*a / *b) : "");
  };
  const auto kib = [](std::optional<long> v) -> std::optional<double> {
    if (!v) return std::nullopt;
    return static_cast<double>(*v);
  };
  const auto showKib = [](double v) { return Kib(static_cast<long>(v)); };
  row("start-up to the first screen, from fork", built.startSeconds, other.startSeconds, Duration);
  row("CPU until it waits for the first key", built.startCpuSeconds, other.startCpuSeconds,
      Duration);
  row("memory by then (VmHWM)", kib(built.startPeakKiB), kib(other.startPeakKiB), showKib);
  row("CPU of a run a hang-up ends (an exception)", built.hangUpRunCpuSeconds,
      other.hangUpRunCpuSeconds, Duration);
}

}  // namespace

int main(int argc, char** argv) {
  std::string program, peerPath = "/usr/bin/nano", benchmarks, otherLink;
  // Options are read in pairs of name and value. An unknown name is passed over with its value, a
  // last word without a partner is ignored, and of a repeated option the last one counts.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--program") program = argv[i + 1];
    if (option == "--peer") peerPath = argv[i + 1];
    if (option == "--benchmarks") benchmarks = argv[i + 1];
    if (option == "--other-link") otherLink = argv[i + 1];
  }
  if (program.empty()) {
    std::fprintf(stderr,
                 "usage: glimwork_measure --program PATH [--peer PATH] "
                 "[--benchmarks RESULTS.json] [--other-link PATH]\n");
    return 2;
  }

  const MeasureOptions options;
  // Describes how to drive the program: what to start, the text and row that show its first screen
  // is there, and the keys to send. A change to that screen or those keys must be repeated here.
  MeasuredProgram glimwork;
  glimwork.name = "glimwork";
  // The programs start in directories of their own.
  glimwork.path = std::filesystem::absolute(program).string();
  glimwork.args = {"story"};
  glimwork.firstScreenText = " G L I M B O !   W O R K S";
  glimwork.firstScreenRow = 9;
  glimwork.fromFirstScreenToEditing = " ";
  // Escape leaves the program; the help key below is F1 as xterm sends it.
  glimwork.quit = "\x1b";
  glimwork.help = "\x1bOP";
  glimwork.leaveHelp = " ";

  // A program given with --peer is started with nano's arguments and driven with nano's keys, so
  // it has to understand them.
  MeasuredProgram nano;
  nano.name = "nano";
  nano.path = std::filesystem::absolute(peerPath).string();
  // Keeps the user's own nanorc settings out of the figures.
  nano.args = {"--ignorercfiles", "story.txt"};
  nano.firstScreenText = "^X Exit";
  nano.firstScreenRow = -1;
  nano.quit = "\x18n";  // leave, and do not save
  // Ctrl-G opens nano's help and Ctrl-X leaves it.
  nano.help = "\x07";
  nano.leaveHelp = "\x18";

  // Progress goes to stderr, so the table on stdout can be redirected by itself.
  std::fprintf(stderr, "Measuring glimwork in a pseudo-terminal\n");
  const ProgramFigures ours = MeasureProgram(glimwork, options);
  std::optional<ProgramFigures> peer;
  // A missing peer is no error: its column shows "-", and the verdicts that need a ratio say "no
  // peer".
  if (access(peerPath.c_str(), X_OK) == 0) {
    std::fprintf(stderr, "Measuring %s in a pseudo-terminal\n", nano.name.c_str());
    peer = MeasureProgram(nano, options);
  }

  // The first column of 44 is Row's indent of 2 plus its 42 for the name, so the headings stand
  // over the figures.
  std::printf("\n%-44s %11s %11s %7s\n", "glimwork benchmarks", "glimwork", peer ? "nano" : "",
              peer ? "ratio" : "");
  std::printf("%s\n", std::string(kTableWidth, '-').c_str());
  // No file given and a file that can't be read both end as nullopt and are shown alike.
  const auto results = benchmarks.empty() ? std::nullopt : ReadBenchmarkResults(benchmarks);
  BenchmarkRows(results);
  GlimbookRows(results);
  TerminalRows(ours, peer, options, peer ? nano.name : "no peer installed");
  if (!otherLink.empty()) {
    std::fprintf(stderr, "Measuring glimwork linked the other way\n");
    // A copy, so that the arguments, keys and expected screen are the same and only the path
    // differs. The program as built isn't measured again; its figures from above are reused.
    MeasuredProgram other = glimwork;
    other.path = std::filesystem::absolute(otherLink).string();
    // The two descriptions are fixed texts, not read from the programs, and must be changed by
    // hand if the build links differently.
    LinkRows(ours, MeasureStartAndEnd(other, options), "as built (static PIE)", "static, not PIE");
  }
  // Missed targets and failed measurements show in the table only; the status stays 0.
  return 0;
}
