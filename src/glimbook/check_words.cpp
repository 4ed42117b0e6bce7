#include "glimbook/check_words.h"

namespace glimwork::glimbook {

std::string PageResultText(const PageCheck& page) {
  if (page.cipher.state == CipherState::NoCipher) return "no cipher";
  if (page.cipher.state == CipherState::Broken) return "broken";
  const PageSolutions& solutions = *page.solutions;
  switch (solutions.verdict) {
    case SolutionVerdict::Unique:
      return "unique";
    case SolutionVerdict::Several:
      return ReadingsText(solutions.readings, solutions.allReadingsFound);
    case SolutionVerdict::Undetermined:
      return "undetermined";
    case SolutionVerdict::LimitReached:
      return "search limit reached";
  }
  return "";
}

std::string ReadingsText(int readings, bool allFound) {
  if (readings == 0) return "no reading";
  if (readings == 1) return "unique";
  return std::to_string(readings) + (allFound ? " solutions" : " or more solutions");
}

std::string MarkedReading(const Alternative& alternative) {
  std::string text;
  for (std::size_t i = 0; i < alternative.words.size(); ++i) {
    if (i > 0) text += ' ';
    text += alternative.differs[i] ? "[" + alternative.words[i] + "]" : alternative.words[i];
  }
  return text;
}

std::string Reading(const Alternative& alternative) {
  std::string text;
  for (const std::string& word : alternative.words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::string HintText(const Hint& hint) {
  return std::string{hint.cipher, '=', hint.plain};
}

}  // namespace glimwork::glimbook
