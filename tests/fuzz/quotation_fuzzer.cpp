// Arbitrary bytes as the quotations of glimbook add.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "glimbook/quotation_reader.h"

using namespace glimwork;

namespace {

// A line that the editor can hold: 34 characters at most, printable ASCII,
// no small letters, and "--" only in an attribution.
bool IsPageLine(const std::string& line) {
  if (line.empty() || line.size() > 34) return false;
  for (char c : line) {
    if (c < 32 || c > 126 || (c >= 'a' && c <= 'z')) return false;
  }
  const bool attribution = line.compare(0, 2, "--") == 0;
  return attribution || line.find("--") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const glimbook::QuotationInput input = glimbook::ReadQuotations(text);
  int last = 0;
  std::size_t quotation = 0;
  std::size_t refusal = 0;
  // Every paragraph is either a quotation or a refusal, numbered 1, 2, 3...
  while (quotation < input.quotations.size() || refusal < input.refusals.size()) {
    const bool isQuotation =
        refusal == input.refusals.size() ||
        (quotation < input.quotations.size() &&
         input.quotations[quotation].paragraph < input.refusals[refusal].paragraph);
    const int number =
        isQuotation ? input.quotations[quotation].paragraph : input.refusals[refusal].paragraph;
    fuzz::Require(number == last + 1, "paragraphs are numbered in order, each once");
    last = number;
    if (isQuotation) {
      const auto& lines = input.quotations[quotation++].lines;
      fuzz::Require(!lines.empty() && lines.size() <= 6, "a quotation fills one to six lines");
      for (const std::string& line : lines) {
        fuzz::Require(IsPageLine(line), "every line is one the editor can hold");
      }
    } else {
      fuzz::Require(!input.refusals[refusal++].reason.empty(), "a refusal says why");
    }
  }
  return 0;
}
