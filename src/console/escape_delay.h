#pragma once

namespace glimwork {

// How long a lone Escape waits for the rest of a key's sequence before it
// counts as the Escape key: ESCDELAY in milliseconds, as terminal programs
// take it, 0 to 10000; 100 when it is unset or not such a number.
int EscapeDelayMilliseconds(const char* setting);

inline constexpr int kDefaultEscapeDelay = 100;

}  // namespace glimwork
