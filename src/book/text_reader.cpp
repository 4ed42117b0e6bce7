#include "book/text_reader.h"

namespace glimwork {

namespace {
constexpr char kEndOfData = 26;
}

TextReader::TextReader(std::string_view data) : data_(data.substr(0, data.find(kEndOfData))) {}

std::optional<std::string> TextReader::ReadLine() {
  if (AtEnd()) return std::nullopt;
  std::string line;
  bool afterLineFeed = false;
  while (!AtEnd()) {
    const char c = data_[pos_++];
    if (c == '\0') continue;
    if (c == '\r' && !afterLineFeed && LineFeedOrEndFollows()) {
      while (Next('\0')) ++pos_;
      SkipLineFeedAfterReturn();
      break;
    }
    // A line feed that does not follow a carriage return stays in the line,
    // and so does a carriage return right after it, and one that no line
    // feed follows: a line end only where both stand, as every save writes
    // them, so a stray byte cannot split a line and shift every later one.
    afterLineFeed = c == '\n';
    line.push_back(c);
  }
  return line;
}

std::optional<std::string> TextReader::ReadValue() {
  SkipBlanks();
  if (AtEnd()) return std::nullopt;
  std::string value;
  while (!AtEnd()) {
    const char c = data_[pos_];
    if (c == ' ') {
      SkipBlanks();
      if (Next(',') || Next('\n')) {
        ++pos_;
      } else if (Next('\r')) {
        ++pos_;
        SkipLineFeedAfterReturn();
      }
      break;
    }
    ++pos_;
    if (c == ',') break;
    if (c == '\r') {
      SkipLineFeedAfterReturn();
      break;
    }
    // Files edited on this system end their lines with a line feed alone.
    if (c == '\n') break;
    value.push_back(c);
  }
  return value;
}

void TextReader::SkipBlanks() {
  while (Next(' ')) ++pos_;
}

bool TextReader::LineFeedOrEndFollows() const {
  std::size_t next = pos_;
  while (next < data_.size() && data_[next] == '\0') ++next;
  return next == data_.size() || data_[next] == '\n';
}

void TextReader::SkipLineFeedAfterReturn() {
  if (Next('\n')) ++pos_;
}

}  // namespace glimwork
