/*
 * Turns the JSON that Google Benchmark writes into a map from benchmark name to seconds and
 * counters. ReadBenchmarkResults cuts the text after "benchmarks" into stretches from one brace to
 * the next closing one, and Pairs splits such a stretch into names and values. This holds only
 * while a result has no object nested in it.
 */
#include "benchmark_results.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace glimwork::bench {

namespace {

double SecondsPerUnit(const std::string& unit) {
  if (unit == "ns") return 1e-9;
  if (unit == "us") return 1e-6;
  if (unit == "ms") return 1e-3;
  return 1;
}

// A value of a flat JSON object: a text or a number (anything else is kept
// as an empty text).
struct Value {
  std::string text;
  std::optional<double> number;
};

// The "name": value pairs of a flat object's text.
std::map<std::string, Value> Pairs(const std::string& object) {
  std::map<std::string, Value> pairs;
  std::size_t pos = 0;
  auto quoted = [&](std::size_t open) {
    const auto close = object.find('"', open + 1);
    pos = close == std::string::npos ? object.size() : close + 1;
    // Here pos is already one past the closing quote: for "ab" opening at 0 it is 4, and 4 - 0 - 2
    // gives the two characters inside.
    return object.substr(open + 1, pos - open - 2);
  };
  while ((pos = object.find('"', pos)) != std::string::npos) {
    const std::string key = quoted(pos);
    pos = object.find_first_not_of(" \t\r\n:", pos);
    if (pos == std::string::npos) break;
    Value& value = pairs[key];
    if (object[pos] == '"') {
      value.text = quoted(pos);
      continue;
    }
    const auto end = object.find_first_of(",\n}", pos);
    const std::string literal = object.substr(pos, end - pos);
    pos = end == std::string::npos ? object.size() : end;
    // Keeps true, false and null away from stod, which throws on text that is no number.
    if (literal.find_first_of("0123456789") != std::string::npos &&
        literal.find_first_not_of("-+0123456789.eE \t\r") == std::string::npos) {
      value.number = std::stod(literal);
    }
  }
  return pairs;
}

}  // namespace

// Each result is a flat object, so no general JSON parser is needed.
std::optional<std::map<std::string, BenchmarkResult>> ReadBenchmarkResults(
    const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  const auto list = text.find("\"benchmarks\"");
  if (list == std::string::npos) return std::nullopt;

  std::map<std::string, BenchmarkResult> results;
  // Starting at the list skips the braces of the context object before it.
  for (auto open = text.find('{', list); open != std::string::npos;
       open = text.find('{', open + 1)) {
    const auto close = text.find('}', open);
    if (close == std::string::npos) break;
    std::map<std::string, Value> pairs = Pairs(text.substr(open, close - open));
    open = close;
    const std::string name = pairs["name"].text;
    // Aggregates such as mean or median are left out, so that they don't stand beside the plain
    // runs.
    if (name.empty() || pairs["run_type"].text == "aggregate" || !pairs["cpu_time"].number) {
      continue;
    }
    BenchmarkResult& result = results[name];
    // A cpu_time of 2.5 with the unit "ms" becomes 0.0025.
    result.cpuSeconds = *pairs["cpu_time"].number * SecondsPerUnit(pairs["time_unit"].text);
    // What is still a number after these are erased counts as a counter.
    for (const char* standard :
         {"family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads",
          "iterations", "real_time", "cpu_time"}) {
      pairs.erase(standard);
    }
    for (const auto& [key, value] : pairs) {
      if (value.number) result.counters[key] = *value.number;
    }
  }
  return results;
}

}  // namespace glimwork::bench
