#pragma once

#include <string>
#include <utility>

namespace glimwork {

// A failure outside the failure guards: it ends the program with a report of
// its message and the routine where it happened.
struct FatalFailure {
  std::string message;
  std::string place;
};

[[noreturn]] inline void Fail(std::string message, std::string place = {}) {
  throw FatalFailure{std::move(message), std::move(place)};
}

// Runs body as the routine `name`: a fatal failure inside it that does not yet
// know its place is told to have happened here.
template <typename Body>
void AsRoutine(const char* name, Body&& body) {
  try {
    body();
  } catch (FatalFailure& failure) {
    if (failure.place.empty()) failure.place = name;
    throw;
  }
}

}  // namespace glimwork
