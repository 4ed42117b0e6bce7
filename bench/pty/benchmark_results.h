#pragma once

#include <map>
#include <optional>
#include <string>

namespace glimwork::bench {

// One result of Google Benchmark's JSON output.
struct BenchmarkResult {
  double cpuSeconds = 0;  // per iteration
  std::map<std::string, double> counters;
};

// The results of a JSON file written with --benchmark_out, by name; nothing
// when it cannot be read.
std::optional<std::map<std::string, BenchmarkResult>> ReadBenchmarkResults(const std::string& path);

}  // namespace glimwork::bench
