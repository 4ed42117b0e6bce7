/*
 * Sorts a command line into a map of options and a list of operands in one pass from left to
 * right. Short and long spellings are both looked up in the command's own table and stored under
 * the long name, so commands ask for options by that name alone. How many operands are allowed is
 * checked only when a command calls Operands.
 */
#include "glimbook/option_parser.h"

#include <cstddef>

#include "book/quoted_text.h"
#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

const KnownOption* FindLong(std::span<const KnownOption> options, std::string_view name) {
  for (const KnownOption& option : options) {
    if (option.longName == name) return &option;
  }
  return nullptr;
}

const KnownOption* FindShort(std::span<const KnownOption> options, char name) {
  for (const KnownOption& option : options) {
    if (option.shortName != 0 && option.shortName == name) return &option;
  }
  return nullptr;
}

}  // namespace

bool ParsedArguments::Has(std::string_view longName) const {
  return options_.find(longName) != options_.end();
}

std::optional<std::string> ParsedArguments::Value(std::string_view longName) const {
  const auto found = options_.find(longName);
  if (found == options_.end()) return std::nullopt;
  return found->second;
}

const std::vector<std::string>& ParsedArguments::Operands(std::size_t least, std::size_t most,
                                                          std::string_view what) const {
  if (operands_.size() < least) throw UsageError("expected " + std::string(what));
  if (operands_.size() > most) {
    // With at most one operand allowed, operands_[1] is the first one too many.
    throw UsageError("unexpected argument " + Quoted(operands_[most]));
  }
  return operands_;
}

ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               std::span<const KnownOption> options) {
  ParsedArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      parsed.operands_.insert(parsed.operands_.end(),
                              arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                              arguments.end());
      break;
    }
    // A lone "-" and an empty argument are too short to be options and become operands.
    if (argument.size() < 2 || argument[0] != '-') {
      parsed.operands_.push_back(argument);
      continue;
    }
    const bool isLong = argument[1] == '-';
    const KnownOption* option = nullptr;
    std::optional<std::string> attached;
    if (isLong) {
      const std::size_t equals = argument.find('=');
      // For "--pages=1,3" equals is 7, which leaves the 5 characters "pages". Without '=' the
      // count is npos - 2, which substr cuts to the rest of the argument.
      option = FindLong(options, std::string_view(argument).substr(2, equals - 2));
      if (equals != std::string::npos) attached = argument.substr(equals + 1);
    } else {
      option = FindShort(options, argument[1]);
      // "-oout.pdf" attaches "out.pdf". Short flags cannot be bundled: what follows the letter is
      // taken as its value.
      if (argument.size() > 2) attached = argument.substr(2);
    }
    if (option == nullptr) throw UsageError("unknown option " + Quoted(argument));
    const std::string shown = "--" + std::string(option->longName);
    if (!option->takesValue) {
      if (attached) throw UsageError("option " + shown + " takes no value");
      // The empty text only marks the flag as present; Has looks for the key, not the value.
      parsed.options_[std::string(option->longName)] = "";
      continue;
    }
    if (!attached) {
      if (i + 1 >= arguments.size()) throw UsageError("option " + shown + " needs a value");
      // The next argument is the value whatever it looks like, even "--" or another option, and
      // moving i keeps it from being read again.
      attached = arguments[++i];
    }
    parsed.options_[std::string(option->longName)] = *attached;
  }
  return parsed;
}

}  // namespace glimwork::glimbook
