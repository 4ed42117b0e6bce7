#pragma once

#include <cstdio>
#include <cstdlib>

#include "book/fatal_failure.h"

namespace glimwork::fuzz {

// A broken promise of the reader is a finding: libFuzzer keeps the input.
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// Data that ends too early is refused by design; any other fatal failure is
// a finding.
inline void RequireShortInput(const FatalFailure& failure) {
  Require(failure.message == "Input past end of file", "the only refusal is a short file");
}

}  // namespace glimwork::fuzz
