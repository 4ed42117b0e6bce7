/*
 * Builds the whole web page as one string. PuzzleHtml writes the head, with hashes that allow just
 * its own style sheet and script, then one section for each puzzle, then the script. The sections
 * are a contract with that script: it finds them by class and reads the page number, the masked
 * answer and the clues from data attributes. MaskedAnswer and the script's unmask must therefore
 * use the same formula, and text from the book or the request is escaped on its way in.
 */
#include "glimbook/html_page.h"

#include <glib.h>

#include "book/puzzle_book.h"

namespace glimwork::glimbook {

namespace {

constexpr std::string_view kInstruction =
    "Each puzzle is a quotation in which every letter stands for another one. "
    "Find the key and read the quotations.";
constexpr std::string_view kTypingHelp =
    "Type a letter under a cipher letter to try it everywhere that letter appears; "
    "Backspace clears it, the arrow keys and Tab move between cells. A letter you gave to "
    "two cipher letters is underlined. Check marks wrong letters, Reveal shows the answer; "
    "what you type is kept in this browser.";

// Works on single bytes, which suits UTF-8, since the bytes of a longer character never equal
// these ASCII signs. Both quotes are covered, so the result also fits inside an attribute. Text
// that looks escaped is escaped again: "&lt;" becomes "&amp;lt;" and is displayed as it was
// written.
void AppendEscaped(std::string& html, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\'':
        html += "&#39;";
        break;
      default:
        html += c;
    }
  }
}

// The hash of an inline style sheet or script, as the policy names it.
std::string PolicyHash(std::string_view content) {
  // A browser compares this hash with the exact text between the tags. A single byte added to the
  // style sheet or script when it is inserted would get it refused.
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(content.data()),
                    static_cast<gssize>(content.size()));
  guint8 digest[32];
  // Goes in as the room in digest and comes back as the number of bytes written, 32 for SHA-256.
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum, digest, &length);
  g_checksum_free(checksum);
  gchar* encoded = g_base64_encode(digest, length);
  std::string hash = "'sha256-" + std::string(encoded) + "'";
  g_free(encoded);
  return hash;
}

std::string Stars(int level) {
  std::string stars;
  // Level 3 gives three filled stars and two hollow ones. There are five stars whatever the level:
  // below 1 all are hollow, above 5 all are filled.
  for (int i = 1; i <= 5; ++i) stars += i <= level ? "\u2605" : "\u2606";
  return stars;
}

// Writes pairs, cipher letter first, with a blank between them: X for E and Q for T give "XE QT".
// The script splits at the blanks and skips any piece that is not two characters long.
std::string ClueAttribute(const PuzzleNotes& notes) {
  std::string clues;
  for (const ClueLetter& clue : notes.clues) {
    if (!clues.empty()) clues += ' ';
    clues += clue.cipher;
    clues += clue.plain;
  }
  return clues;
}

// The same pairs for the reader: "Clue: X = E", or "Clues: X = E, Q = T". An empty list would give
// a bare "Clues: ", so the caller tests for that first.
std::string ClueText(const PuzzleNotes& notes) {
  std::string text = notes.clues.size() == 1 ? "Clue: " : "Clues: ";
  for (std::size_t i = 0; i < notes.clues.size(); ++i) {
    if (i > 0) text += ", ";
    text += notes.clues[i].cipher;
    text += " = ";
    text += notes.clues[i].plain;
  }
  return text;
}

void AppendPuzzle(std::string& html, const PrintablePuzzle& puzzle, const HtmlRequest& request) {
  const std::optional<PuzzleNotes>& notes = puzzle.notes;
  const std::string page = std::to_string(puzzle.puzzle.page);
  // The page number is made of digits and the key is base64, so neither needs escaping. The number
  // must be unique among the puzzles, since the ids are built from it.
  html += "<section class=\"puzzle\" id=\"puzzle-" + page + "\" data-page=\"" + page +
          "\" data-key=\"" + MaskedAnswer(puzzle) + "\"";
  // One flag decides both the attribute for the script and the visible line below, so the two
  // cannot disagree. Missing notes or an empty clue list leave both out.
  const bool clues = request.clues && notes && !notes->clues.empty();
  if (clues) html += " data-clues=\"" + ClueAttribute(*notes) + "\"";
  html +=
      " aria-labelledby=\"heading-" + page + "\">\n<h2 id=\"heading-" + page + "\">Puzzle " + page;
  if (request.difficulty && notes) {
    const std::string level = std::to_string(notes->level);
    html += " <span class=\"stars\" role=\"img\" aria-label=\"difficulty " + level +
            " of 5\" title=\"difficulty " + level + " of 5\">" + Stars(notes->level) + "</span>";
  }
  html += "</h2>\n<pre class=\"text-form\">";
  // Each line gets its own span because the script makes one row of cells for each .cipher-line.
  // It reads textContent, where the escaping is already undone.
  for (const PuzzleLine& line : puzzle.puzzle.lines) {
    html += "<span class=\"cipher-line\">";
    AppendEscaped(html, line.cipher);
    html += "</span>\n";
  }
  html += "</pre>\n";
  for (const std::string& attribution : puzzle.puzzle.attributions) {
    html += "<p class=\"attribution\">";
    AppendEscaped(html, attribution);
    html += "</p>\n";
  }
  if (clues) html += "<p class=\"clue\">" + ClueText(*notes) + "</p>\n";
  html += "</section>\n";
}

}  // namespace

// Turns the alphabet round: cipherAlphabet is indexed by the plain letter, the answer by the
// cipher letter. If plain A is written as Q, answer[16] becomes 'A'.
std::string MaskedAnswer(const PrintablePuzzle& puzzle) {
  std::string answer(kLetters, '-');
  for (int plain = 0; plain < kLetters; ++plain) {
    const char cipher = puzzle.cipherAlphabet[static_cast<std::size_t>(plain)];
    // Keeps the index within the alphabet. A plain letter without a cipher letter is skipped, and
    // a cipher letter that nothing maps to keeps its "-".
    if (cipher >= 'A' && cipher <= 'Z')
      answer[static_cast<std::size_t>(cipher - 'A')] = static_cast<char>('A' + plain);
  }
  for (int i = 0; i < kLetters; ++i) {
    char& letter = answer[static_cast<std::size_t>(i)];
    // XOR with the same number undoes itself, which is how the script gets the letter back. On
    // page 1 with i = 16 the sum is 328, and 328 & 63 is 8, so 'A' (65) becomes 73. Any change
    // here must be made in unmask too, or the page will check against wrong answers.
    letter = static_cast<char>(letter ^ ((puzzle.puzzle.page * 29 + i * 13 + 91) & 63));
  }
  // Masked bytes can be control characters, so they are put in base64, which the script reads with
  // atob.
  gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(answer.data()), answer.size());
  std::string masked(encoded);
  g_free(encoded);
  return masked;
}

std::string PuzzleHtml(const std::vector<PrintablePuzzle>& puzzles, const HtmlRequest& request) {
  std::string html;
  // Only an estimate to save reallocations; a longer page still grows as needed.
  html.reserve(4096 + puzzles.size() * 1024 + PageStyle().size() + PageScript().size());
  html +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src " +
      PolicyHash(PageStyle()) + "; script-src " + PolicyHash(PageScript()) +
      "; base-uri 'none'; form-action 'none'\">\n<meta name=\"generator\" "
      "content=\"glimbook\">\n<title>";
  // The script makes the document's title part of its storage key, so a page made with another
  // title does not find the letters typed under the old one.
  AppendEscaped(html, request.title);
  html += "</title>\n<style>";
  // Goes in unescaped, exactly as it was hashed for the policy above.
  html += PageStyle();
  html += "</style>\n</head>\n<body>\n<main>\n<h1>";
  AppendEscaped(html, request.title);
  html += "</h1>\n<p class=\"instruction\">";
  html += kInstruction;
  html += "</p>\n<p class=\"instruction js-only\">";
  html += kTypingHelp;
  html += "</p>\n";
  for (const PrintablePuzzle& puzzle : puzzles) AppendPuzzle(html, puzzle, request);
  // Stands after the puzzles because the script looks for its sections as soon as it runs, when
  // they must already be parsed.
  html += "</main>\n<script>";
  html += PageScript();
  html += "</script>\n</body>\n</html>\n";
  return html;
}

}  // namespace glimwork::glimbook
