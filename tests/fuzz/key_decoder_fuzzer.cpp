// Arbitrary bytes from a terminal, in reads of arbitrary sizes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/key_decoder.h"
#include "fuzz_check.h"

using namespace glimwork;

namespace {

bool WellFormed(const DecodedKey& key) {
  if (key.key.size() == 1) {
    const auto c = static_cast<unsigned char>(key.key[0]);
    return !key.pasted || (c >= 32 && c <= 126) || c == 13;
  }
  return key.key.size() == 2 && key.key[0] == '\0' && !key.pasted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the family and the size of each read.
  const auto family = static_cast<TerminalFamily>(data[0] % 3);
  const std::size_t readSize = data[0] / 3 % 16 + 1;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  KeyDecoder decoder(family, {{"kf1", "\x1b[224z"}, {"kf14", "\x1bO2Q"}, {"ka3", "\x1bOs"}});
  std::size_t keys = 0;
  while (!bytes.empty()) {
    decoder.Feed(bytes.substr(0, readSize));
    bytes.remove_prefix(std::min(readSize, bytes.size()));
    while (const auto key = decoder.Next(false)) {
      fuzz::Require(WellFormed(*key), "a key is one character or code 0 and a scan code");
      ++keys;
    }
  }
  while (const auto key = decoder.Next(true)) {
    fuzz::Require(WellFormed(*key), "a key is one character or code 0 and a scan code");
    ++keys;
  }
  fuzz::Require(keys <= size, "no more keys than bytes");
  fuzz::Require(!decoder.HasPending(), "after the delay nothing is held");
  // Whatever came before, a plain key typed now is decoded.
  decoder.Feed("x");
  const auto next = decoder.Next(false);
  fuzz::Require(next && next->key == "x", "a plain key after any input is decoded");
  return 0;
}
