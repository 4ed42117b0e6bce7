/*
 * Turns the check's options into what the solver needs: a margin, the word list and model, and a
 * description of the helper threads. Where --words or --model is not given, the default path is
 * used.
 */
#include "glimbook/check_options.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "book/posix_file_store.h"
#include "book/quoted_text.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

double ParseMargin(const std::string& text) {
  char* end = nullptr;
  const double margin = text.empty() ? 0 : std::strtod(text.c_str(), &end);
  // The empty test comes first because end is still null then. strtod accepts "inf" and "nan",
  // which isfinite refuses, and "2x" leaves end at the "x".
  if (text.empty() || *end != '\0' || !std::isfinite(margin) || margin < 1) {
    throw UsageError("--margin: " + Quoted(text) + " is not a number of at least 1");
  }
  return margin;
}

std::unique_ptr<CheckResources> ReadCheckResources(const ParsedArguments& parsed) {
  PosixFileStore store;
  ResourceLoad load =
      LoadCheckResources(store, parsed.Value("words").value_or(kDefaultWordListPath),
                         parsed.Value("model").value_or(kDefaultModelPath));
  if (!load.resources) throw CommandFailure(load.failure);
  return std::move(load.resources);
}

CheckHelpers HelpersReading(const std::string& modelPath) {
  constexpr int kMostHelpers = 3;
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  CheckHelpers helpers;
  // hardware_concurrency may return 0 when the count is unknown, giving -1 and so no helpers; 2
  // processors give one and 8 give three.
  helpers.threads = std::clamp(processors - 1, 0, kMostHelpers);
  helpers.readModel = [modelPath] { return LoadLanguageModel(modelPath).model; };
  helpers.clock = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  return helpers;
}

CheckHelpers HelpersOf(const ParsedArguments& parsed) {
  return HelpersReading(parsed.Value("model").value_or(kDefaultModelPath));
}

}  // namespace glimwork::glimbook
