/*
 * Checks how the text of the Escape delay setting becomes milliseconds: in this table plain digits
 * up to 10000 count as given, and the rest, unset and empty included, fall back to 100.
 */
#include "console/escape_delay.h"

#include <gtest/gtest.h>

namespace glimwork {
namespace {

TEST(EscapeDelay, MillisecondsFromTheSettingOrTheDefault) {
  // 10000 and 10001 sit on either side of the upper limit. The last text, twenty digits, is too
  // big for 64 bits and must not wrap into the range.
  const std::pair<const char*, int> cases[] = {{nullptr, 100},
                                               {"", 100},
                                               {"25", 25},
                                               {"0", 0},
                                               {"10000", 10000},
                                               {"10001", 100},
                                               {"-5", 100},
                                               {"50ms", 100},
                                               {" 50", 100},
                                               {"+50", 100},
                                               {"soon", 100},
                                               {"007", 7},
                                               {"99999999999999999999", 100}};
  for (const auto& [setting, expected] : cases) {
    EXPECT_EQ(EscapeDelayMilliseconds(setting), expected) << (setting ? setting : "(unset)");
  }
}

}  // namespace
}  // namespace glimwork
