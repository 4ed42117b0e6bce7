/*
 * Judges whether a page's cipher lines fit its solution lines under one key, and words each
 * problem found. CheckPageCipher first settles the pages that need no comparison of letters, then
 * passes the lines in order to one CipherChecker. The checker's tables last for the whole page, so
 * a letter enciphered in two ways is noticed even when the two places are on different lines.
 * Whether a problem was recorded then decides between Enciphered and Broken.
 */
#include "cipher/page_cipher_check.h"

#include <algorithm>
#include <string_view>

namespace glimwork {

namespace {

// An empty line counts as blank too.
bool IsBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

std::string Quoted(char c) {
  return std::string("\"") + c + "\"";
}

std::string Place(int line, int column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where a plain letter was first seen, and as what.
struct FirstSighting {
  // 0 means the plain letter has not been seen yet; a recorded cipher is a capital, so it is never
  // 0.
  char cipher = 0;
  int line = 0;
  int column = 0;
};

class CipherChecker {
 public:
  explicit CipherChecker(PageCipherCheck& result) : result_(result) {}

  // The whole-line cases come first and return, so a missing cipher line gives one report instead
  // of one for its columns and does not touch the key.
  void CheckLine(int line, const std::string& solution, const std::string& cipher) {
    if (IsAttribution(solution)) {
      if (!IsBlank(cipher)) Problem("line " + std::to_string(line) + ": attribution enciphered");
      return;
    }
    // This stands before the general test for a blank cipher, which would also match but would not
    // name the dashes as the cause. If the cipher line is not blank, the columns are compared as
    // usual.
    if (IsAttributionLine(solution) && IsBlank(cipher)) {
      Problem("line " + std::to_string(line) + " holds -- and has no cipher");
      return;
    }
    if (IsBlank(cipher) && !IsBlank(solution)) {
      Problem("line " + std::to_string(line) + ": cipher line blank");
      return;
    }
    bool placesReported = false;
    const std::size_t length = std::max(solution.size(), cipher.size());
    for (std::size_t c = 0; c < length; ++c) {
      // The shorter line is read as if padded with blanks, so a difference in trailing blanks
      // alone is no problem.
      const char plain = c < solution.size() ? solution[c] : ' ';
      const char coded = c < cipher.size() ? cipher[c] : ' ';
      const int column = static_cast<int>(c) + 1;
      if (IsLetter(plain) && IsLetter(coded)) {
        See(plain, coded, line, column);
      } else if (plain != coded && !placesReported) {
        // One report a line: a shifted line would otherwise give one a column.
        Problem(Place(line, column) + ": " + Quoted(plain) + " enciphered as " + Quoted(coded));
        placesReported = true;
      }
    }
  }

 private:
  // Records the first cipher letter of each plain letter and holds later ones against it. With A
  // as X, a B as X is reported as a shared cipher letter, and a later A as Y as a letter
  // enciphered in two ways.
  void See(char plain, char coded, int line, int column) {
    FirstSighting& first = plainSeen_[plain - 'A'];
    if (first.cipher == 0) {
      first = {coded, line, column};
      // The key counts letters from 1 and the checker's tables from 0. A later conflicting letter
      // leaves this entry as it is.
      result_.key[plain - 'A' + 1] = coded;
      if (plain == coded)
        Problem(Place(line, column) + ": " + Quoted(plain) + " stands for itself");
      char& owner = cipherOwner_[coded - 'A'];
      if (owner == 0) {
        owner = plain;
      } else {
        Problem(Quoted(owner) + " and " + Quoted(plain) + " both enciphered as " + Quoted(coded));
      }
    } else if (first.cipher != coded && !reportedTwoWays_[plain - 'A']) {
      Problem(Quoted(plain) + " enciphered as " + Quoted(first.cipher) + " (" +
              Place(first.line, first.column) + ") and as " + Quoted(coded) + " (" +
              Place(line, column) + ")");
      // Further mismatches of this plain letter stay silent, so one wrong letter cannot fill the
      // list.
      reportedTwoWays_[plain - 'A'] = true;
    }
  }

  void Problem(std::string text) { result_.problems.push_back(std::move(text)); }

  // Held by reference: the result must outlive the checker.
  PageCipherCheck& result_;
  std::array<FirstSighting, kLetters> plainSeen_{};
  std::array<char, kLetters> cipherOwner_{};
  std::array<bool, kLetters> reportedTwoWays_{};
};

}  // namespace

bool IsAttributionLine(const std::string& solutionLine) {
  return solutionLine.find("--") != std::string::npos;
}

bool IsAttribution(const std::string& solutionLine) {
  const std::size_t first = solutionLine.find_first_not_of(' ');
  // compare cuts its range at the end of the line, so a line ending in a single "-" is simply
  // unequal.
  return first != std::string::npos && solutionLine.compare(first, 2, "--") == 0;
}

PageCipherCheck CheckPageCipher(const PuzzleBook& book, int page) {
  PageCipherCheck result;
  const auto& solutions = book.SolutionLines[page];
  const auto& ciphers = book.CipherLines[page];
  bool anyText = false;
  bool anyCipher = false;
  bool anyLetterToEncipher = false;
  for (int line = 1; line <= kLinesPerPage; ++line) {
    anyText = anyText || !IsBlank(solutions[line]);
    anyCipher = anyCipher || !IsBlank(ciphers[line]);
    if (!IsAttributionLine(solutions[line])) {
      for (const char c : solutions[line]) anyLetterToEncipher |= c >= 'A' && c <= 'Z';
    }
  }
  // The state is still Empty here, whatever the cipher lines hold.
  if (!anyText) return result;
  // Digits and signs alone, or an attribution alone: no key can make a
  // puzzle of it, and F10 leaves nothing to solve.
  if (!anyLetterToEncipher) {
    result.state = CipherState::Broken;
    result.problems.push_back("no letter to encipher outside an attribution");
    return result;
  }
  // Tested after the search for letters, so a page of digits with no cipher is Broken, not
  // NoCipher.
  if (!anyCipher) {
    result.state = CipherState::NoCipher;
    return result;
  }
  CipherChecker checker(result);
  for (int line = 1; line <= kLinesPerPage; ++line) {
    checker.CheckLine(line, solutions[line], ciphers[line]);
  }
  result.state = result.problems.empty() ? CipherState::Enciphered : CipherState::Broken;
  return result;
}

const char* CipherStateName(CipherState state) {
  switch (state) {
    case CipherState::Empty:
      return "empty";
    case CipherState::NoCipher:
      return "no cipher";
    case CipherState::Enciphered:
      return "enciphered";
    case CipherState::Broken:
      return "broken";
  }
  // Reached only by a value that is none of the enumerators.
  return "broken";
}

}  // namespace glimwork
