/*
 * Builds sign and digits separately.
 */
#include "book/number_text.h"

namespace glimwork {

std::string NumberText(int value) {
  // Widened before negating, as -INT_MIN overflows int.
  std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits + " ";
}

}  // namespace glimwork
