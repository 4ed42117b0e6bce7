#pragma once

#include <memory>
#include <string>

#include "glimbook/option_parser.h"
#include "solver/book_check.h"
#include "solver/check_resources.h"

namespace glimwork::glimbook {

// --margin R: a number of at least 1; throws UsageError otherwise.
double ParseMargin(const std::string& text);

// The word list (--words) and the model (--model) of the check, or the
// system's; throws CommandFailure naming what cannot be read.
std::unique_ptr<CheckResources> ReadCheckResources(const ParsedArguments& parsed);

// The threads that may help check a book's pages, beside the first: one
// for each further processor, three at most (each reads a model of its own,
// of some 70 MB with what it learns), each reading the model at
// `modelPath`, called in by the time the pages checked took.
CheckHelpers HelpersReading(const std::string& modelPath);
// Likewise, reading the model that --model names.
CheckHelpers HelpersOf(const ParsedArguments& parsed);

}  // namespace glimwork::glimbook
