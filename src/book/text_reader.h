#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glimwork {

// Reads the program's text files: a line ends at a carriage return followed
// by a line feed (or by the end of the data), and the data ends at the end
// of the file or at the first byte 26, whichever comes first.
class TextReader {
 public:
  explicit TextReader(std::string_view data);

  // The next line without its line end, or nothing when no data is left.
  std::optional<std::string> ReadLine();
  // The next value of a list separated by blanks, commas or line ends (a
  // carriage return, a line feed, or both), or nothing when no data is left.
  std::optional<std::string> ReadValue();

 private:
  bool AtEnd() const { return pos_ >= data_.size(); }
  bool Next(char c) const { return !AtEnd() && data_[pos_] == c; }
  // Whether the carriage return just taken ends a line: a line feed or the
  // end of the data follows it (NUL bytes, which are dropped, between).
  bool LineFeedOrEndFollows() const;
  void SkipBlanks();
  void SkipLineFeedAfterReturn();

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace glimwork
