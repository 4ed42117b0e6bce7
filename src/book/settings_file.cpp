/*
 * Turns five colour numbers into a ColourScheme and back. Reading takes the values by position,
 * checks each against its own limit and falls back setting by setting, so one bad value does not
 * spoil the others. Writing uses the same order, which the two must share for a saved scheme to
 * load again.
 */
#include "book/settings_file.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "book/fatal_failure.h"
#include "book/number_text.h"
#include "book/text_reader.h"

namespace glimwork {

namespace {

// std::from_chars takes a minus sign but no plus, so one leading plus is removed first. It also
// stops quietly at the first character that is no digit, hence the check on `end`: "+7" gives 7,
// while "7x", "70000" (too large for 16 bits) and an empty text give nothing.
std::optional<std::int16_t> DecimalValue(const std::string& text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

void ReadSettingsFile(std::string_view content, ColourScheme& colours) {
  struct Setting {
    std::int16_t& value;
    int highest;  // what the console accepts: 31 for characters, 15 for backgrounds
  };
  const ColourScheme defaults;
  Setting settings[] = {{colours.BorderFg, 31},
                        {colours.BorderBg, 15},
                        {colours.PuzzleBg, 15},
                        {colours.SolutionFg, 31},
                        {colours.CipherFg, 31}};
  // Entry i must belong to the same setting as settings[i].
  const std::int16_t fallbacks[] = {defaults.BorderFg, defaults.BorderBg, defaults.PuzzleBg,
                                    defaults.SolutionFg, defaults.CipherFg};
  TextReader reader(content);
  for (int i = 0; i < 5; ++i) {
    const std::optional<std::string> text = reader.ReadValue();
    if (!text) Fail("Input past end of file");
    const std::optional<std::int16_t> value = DecimalValue(*text);
    // A background of 15 is kept, but 16 or -1 gives way to the default.
    const bool usable = value && *value >= 0 && *value <= settings[i].highest;
    settings[i].value = usable ? *value : fallbacks[i];
  }
}

std::string SettingsFileText(const ColourScheme& colours) {
  std::string text;
  for (int value : {colours.BorderFg, colours.BorderBg, colours.PuzzleBg, colours.SolutionFg,
                    colours.CipherFg}) {
    text += NumberText(value) + "\r\n";
  }
  return text;
}

}  // namespace glimwork
