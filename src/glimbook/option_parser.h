#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glimwork::glimbook {

struct KnownOption {
  std::string_view longName;  // "pages" for --pages
  char shortName = 0;         // 'o' for -o, 0 for none
  bool takesValue = false;
};

// A command's arguments sorted into options and operands.
class ParsedArguments {
 public:
  bool Has(std::string_view longName) const;
  // The value of the option's last occurrence, if it was given.
  std::optional<std::string> Value(std::string_view longName) const;

  // The operands, checked to be between `least` and `most` in number; throws
  // UsageError naming `what` (for example "BOOK [FILE|-]") otherwise.
  const std::vector<std::string>& Operands(std::size_t least, std::size_t most,
                                           std::string_view what) const;

 private:
  friend ParsedArguments ParseArguments(const std::vector<std::string>&,
                                        std::span<const KnownOption>);
  std::map<std::string, std::string, std::less<>> options_;
  std::vector<std::string> operands_;
};

// Options as --name, --name VALUE, --name=VALUE, -x, -x VALUE or -xVALUE, in
// any place; "-" is an operand and "--" ends the options. Throws UsageError
// for an unknown option or a missing value.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments,
                               std::span<const KnownOption> options);

}  // namespace glimwork::glimbook
