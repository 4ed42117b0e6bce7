// Arbitrary bytes as a settings file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "book/colour_scheme.h"
#include "book/settings_file.h"
#include "fuzz_check.h"

using namespace glimwork;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  ColourScheme colours;
  try {
    ReadSettingsFile(content, colours);
  } catch (const FatalFailure& failure) {
    // A short file ends the run here, before the colour checks; any other failure aborts as a
    // finding.
    fuzz::RequireShortInput(failure);
    return 0;
  }
  // The console refuses other colours, so none may come out of the file.
  auto character = [](int c) { return c >= 0 && c <= 31; };
  // Backgrounds stop at 15 while character colours go up to 31, so the two need separate ranges.
  auto background = [](int c) { return c >= 0 && c <= 15; };
  fuzz::Require(character(colours.BorderFg) && background(colours.BorderBg) &&
                    background(colours.PuzzleBg) && character(colours.SolutionFg) &&
                    character(colours.CipherFg),
                "every colour read is one the console accepts");
  ColourScheme again;
  // This read stands outside the try block: text made from accepted colours must not be refused,
  // and an exception here ends the run as a finding.
  ReadSettingsFile(SettingsFileText(colours), again);
  fuzz::Require(again == colours, "saved colours read back as they were");
  return 0;
}
