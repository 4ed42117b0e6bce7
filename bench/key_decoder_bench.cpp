// The key decoder's share of a key: the bytes of one read in, the key out.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "console/key_decoder.h"

namespace glimwork::bench {
namespace {

// A part of xterm-256color's key strings, as the terminal hands them over.
const std::vector<std::pair<std::string, std::string>> kTerminfo = {
    {"kf1", "\x1bOP"},      {"kf5", "\x1b[15~"}, {"kf10", "\x1b[21~"}, {"kf13", "\x1b[1;2P"},
    {"kf22", "\x1b[21;2~"}, {"kcuu1", "\x1bOA"}, {"khome", "\x1bOH"},  {"kend", "\x1bOF"},
    {"ka1", "\x1bOw"},      {"kc3", "\x1bOs"},   {"kbs", "\x7f"},      {"kent", "\x1bOM"},
};

// Each read brings one key; the decoder gives it and then nothing more.
void DecodeEachRead(benchmark::State& state, const std::string& read) {
  KeyDecoder decoder(TerminalFamily::Xterm, kTerminfo);
  for (auto _ : state) {
    decoder.Feed(read);
    benchmark::DoNotOptimize(decoder.Next(false));
    benchmark::DoNotOptimize(decoder.Next(false));
  }
}

void BM_DecodeTypedLetter(benchmark::State& state) {
  DecodeEachRead(state, "a");
}
BENCHMARK(BM_DecodeTypedLetter);

void BM_DecodeShiftedFunctionKey(benchmark::State& state) {
  DecodeEachRead(state, "\x1b[21;2~");
}
BENCHMARK(BM_DecodeShiftedFunctionKey);

// A pasted quotation of 1,000 characters in one read, key by key.
void BM_DecodePasteOf1000Characters(benchmark::State& state) {
  std::string paste = "\x1b[200~";
  for (int i = 0; i < 25; ++i) paste += "A STITCH IN TIME SAVES NINE\r\n" + std::string(11, ' ');
  paste += "\x1b[201~";
  KeyDecoder decoder(TerminalFamily::Xterm, kTerminfo);
  for (auto _ : state) {
    decoder.Feed(paste);
    while (const auto key = decoder.Next(false)) benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_DecodePasteOf1000Characters);

// What start-up spends on the decoder, the family's table built already.
void BM_KeyDecoderWithTerminfo(benchmark::State& state) {
  for (auto _ : state) {
    KeyDecoder decoder(TerminalFamily::Xterm, kTerminfo);
    benchmark::DoNotOptimize(decoder);
  }
}
BENCHMARK(BM_KeyDecoderWithTerminfo);

}  // namespace
}  // namespace glimwork::bench
