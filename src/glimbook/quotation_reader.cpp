#include "glimbook/quotation_reader.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "base/utf8.h"
#include "book/puzzle_book.h"
#include "glimbook/editor_characters.h"

namespace glimwork::glimbook {

namespace {

// A paragraph that cannot go on a page; thrown from deep in its reading.
struct Refused {
  std::string reason;
};

// A line in its composed form (NFC), so that a letter written as a base and
// a combining accent ("e" and U+0301) reads as the one character ("é") it
// shows. A line that is not valid UTF-8, or holds a NUL (where the library
// would stop), stays as it is, to be refused as it stands.
std::string ComposedLine(std::string_view line) {
  if (line.find('\0') != std::string_view::npos ||
      !g_utf8_validate(line.data(), static_cast<gssize>(line.size()), nullptr)) {
    return std::string(line);
  }
  const std::unique_ptr<gchar, decltype(&g_free)> composed(
      g_utf8_normalize(line.data(), static_cast<gssize>(line.size()), G_NORMALIZE_NFC), &g_free);
  return composed ? std::string(composed.get()) : std::string(line);
}

// A line of the input in the editor's characters, letters in capitals.
std::string EditorLine(std::string_view line) {
  std::string result;
  for (std::size_t at = 0; at < line.size();) {
    char32_t codePoint = 0;
    const std::size_t length = DecodeUtf8(line.substr(at), codePoint);
    if (length == 0) throw Refused{"not valid UTF-8"};
    const std::string_view encoded = line.substr(at, length);
    const std::optional<std::string> shown = EditorCharacters(codePoint, encoded);
    if (!shown) {
      throw Refused{codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint < 0xA0)
                        ? "holds a control character"
                        : "cannot show \"" + std::string(encoded) + "\""};
    }
    result += *shown;
    at += length;
  }
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

// The words of a line, split at blanks.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = line.find(' ', at);
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// Two hyphens in a row mark an attribution, so in the text a run of them
// (an ASCII dash) becomes one.
std::string SingleHyphens(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '-' && !result.empty() && result.back() == '-') continue;
    result += c;
  }
  return result;
}

// A word as a refusal shows it: a long one cut, so the message stays a line.
std::string Shown(const std::string& word) {
  constexpr std::size_t kMostShown = 40;
  return word.size() > kMostShown ? word.substr(0, kMostShown) + "..." : word;
}

class PageLines {
 public:
  void AddWords(const std::string& text) {
    for (const std::string& word : WordsOf(SingleHyphens(text))) {
      if (word.size() > static_cast<std::size_t>(kLineLength)) {
        throw Refused{"the word " + Shown(word) + " is longer than a line (34 characters)"};
      }
      if (current_.empty()) {
        current_ = word;
      } else if (current_.size() + 1 + word.size() <= static_cast<std::size_t>(kLineLength)) {
        current_ += ' ' + word;
      } else {
        lines_.push_back(current_);
        current_ = word;
      }
    }
  }

  void AddAttribution(const std::string& text) {
    Flush();
    std::string attribution;
    for (const std::string& word : WordsOf(text)) {
      attribution += (attribution.empty() ? "" : " ") + word;
    }
    if (attribution.size() > static_cast<std::size_t>(kLineLength)) {
      throw Refused{"the attribution is longer than a line (34 characters)"};
    }
    lines_.push_back(attribution);
  }

  std::vector<std::string> Finish() {
    Flush();
    if (lines_.size() > static_cast<std::size_t>(kLinesPerPage)) {
      throw Refused{"needs " + std::to_string(lines_.size()) + " lines; a page holds 6"};
    }
    // Attributions stay in clear: a page with no letter elsewhere would be a
    // puzzle with nothing to solve, or one F10 can never encipher.
    const bool anyLetter = std::any_of(lines_.begin(), lines_.end(), [](const std::string& line) {
      return !line.starts_with("--") &&
             std::any_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    });
    if (!anyLetter) throw Refused{"holds no letter to encipher"};
    return std::move(lines_);
  }

 private:
  void Flush() {
    if (!current_.empty()) lines_.push_back(current_);
    current_.clear();
  }

  std::vector<std::string> lines_;
  std::string current_;
};

// A line that shows nothing (blanks of any width, soft hyphens) separates
// paragraphs.
bool IsBlankLine(std::string_view line) {
  try {
    return EditorLine(line).find_first_not_of(' ') == std::string::npos;
  } catch (const Refused&) {
    return false;
  }
}

// The attribution of a line that starts with a typographic dash (an em
// dash, or the horizontal bar of quotation dashes), as "-- NAME"; nothing
// for another line. Told before the dash becomes a hyphen like any other.
std::optional<std::string> TypographicAttribution(std::string_view raw) {
  constexpr std::string_view kEmDash = "\u2014";
  constexpr std::string_view kHorizontalBar = "\u2015";
  const std::size_t start = raw.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view rest = raw.substr(start);
  if (!rest.starts_with(kEmDash) && !rest.starts_with(kHorizontalBar)) return std::nullopt;
  return "-- " + EditorLine(rest.substr(kEmDash.size()));
}

std::vector<std::string> LayOut(const std::vector<std::string>& paragraph) {
  PageLines page;
  for (std::string_view raw : paragraph) {
    if (const std::optional<std::string> attribution = TypographicAttribution(raw)) {
      page.AddAttribution(*attribution);
      continue;
    }
    const std::string line = EditorLine(raw);
    const std::size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos && line.compare(start, 2, "--") == 0) {
      page.AddAttribution(line);
    } else {
      page.AddWords(line);
    }
  }
  return page.Finish();
}

}  // namespace

QuotationInput ReadQuotations(std::string_view utf8) {
  QuotationInput input;
  std::vector<std::string> paragraph;
  int number = 0;
  const auto finishParagraph = [&] {
    if (paragraph.empty()) return;
    ++number;
    try {
      input.quotations.push_back({number, LayOut(paragraph)});
    } catch (const Refused& refused) {
      input.refusals.push_back({number, refused.reason});
    }
    paragraph.clear();
  };
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t end = std::min(utf8.find('\n', at), utf8.size());
    std::string_view raw = utf8.substr(at, end - at);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string line = ComposedLine(raw);
    if (IsBlankLine(line)) {
      finishParagraph();
    } else {
      paragraph.push_back(std::move(line));
    }
    at = end + 1;
  }
  finishParagraph();
  return input;
}

}  // namespace glimwork::glimbook
