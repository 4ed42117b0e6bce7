/*
 * Lays out cipher puzzles on sheets and draws them through cairo into a PDF held in a string.
 * PdfWriter first fixes the cipher lines as they will be printed, then Plan tries layouts at
 * shrinking sizes and keeps the best one together with its measures. Only then are the fonts made
 * and the placed blocks drawn, sheet by sheet. Planning and drawing are separate passes over the
 * same data: the height reserved for a block has to cover what its Draw method later prints, so a
 * change to one usually needs a change to the other.
 */
#include "glimbook/pdf_document.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "book/puzzle_book.h"
#include "book/quoted_text.h"
#include "glimbook/command_errors.h"
#include "glimbook/patristocrat.h"
#include "glimbook/sheet_measures.h"
#include "glimbook/sheet_plan.h"
#include "glimbook/text_style.h"

namespace glimwork::glimbook {

namespace {

// A sheet followed by more puzzles may be left at most this much empty.
constexpr double kMostEmptyOfASheet = 0.2;
// How far, in steps of 3 %, the cipher may shrink to fill sheets.
constexpr int kShrinkSteps = 20;

// One deleter for both cairo types, so that surface and context are released on every way out of
// Write, an exception included.
struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Cairo hands over the document piece by piece; closure is the string given when the surface was
// created. The length is passed on because PDF data may hold zero bytes.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// "★★★☆☆" for level 3.
std::string Stars(int level) {
  // Five characters come out whatever the level: below 1 all are hollow, above 5 all are filled.
  std::string stars;
  for (int i = 1; i <= 5; ++i) stars += i <= level ? "\u2605" : "\u2606";
  return stars;
}

// "Clue: Q = V", "Clues: Q = V, X = G"; empty when none is needed.
std::string ClueLine(const PuzzleNotes& notes) {
  std::string text;
  for (const ClueLetter& clue : notes.clues) {
    // The std::string in the middle is what makes this a concatenation: a const char* plus a char
    // would only move the pointer.
    text += (text.empty() ? "" : ", ") + std::string(1, clue.cipher) + " = " + clue.plain;
  }
  if (text.empty()) return text;
  return (notes.clues.size() == 1 ? "Clue: " : "Clues: ") + text;
}

using Sheets = std::vector<std::vector<PlacedBlock>>;

class PdfWriter {
 public:
  PdfWriter(const std::vector<PrintablePuzzle>& puzzles, const PdfRequest& request)
      : puzzles_(puzzles), request_(request) {
    // The lines are settled once, because Blocks counts them to reserve height and DrawPuzzle
    // prints them. A group size of zero or less keeps the words.
    for (const PrintablePuzzle& puzzle : puzzles_) {
      std::vector<std::string> lines;
      if (request_.groups > 0) {
        lines = LetterGroups(puzzle.puzzle, request_.groups);
      } else {
        for (const PuzzleLine& line : puzzle.puzzle.lines) lines.push_back(line.cipher);
      }
      cipherLines_.push_back(std::move(lines));
    }
  }

  std::string Write() {
    // Declared before the surface so that it is destroyed after it: cairo may still append to the
    // string while the surface is finished or destroyed.
    std::string pdf;
    std::unique_ptr<cairo_surface_t, CairoDeleter> surface(cairo_pdf_surface_create_for_stream(
        AppendToString, &pdf, request_.paper.width, request_.paper.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, request_.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "glimbook");
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    // Plan needs the context to measure text, and it sets measures_, from which the fonts take
    // their sizes; the fonts therefore come after it.
    const Sheets sheets = Plan(cr.get());
    fonts_ = std::make_unique<Fonts>(cr.get(), measures_);
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
      for (const PlacedBlock& block : sheets[sheet]) Draw(cr.get(), block);
      DrawSheetNumber(sheet + 1, sheets.size());
      cairo_show_page(cr.get());
    }
    // The fonts were made from the context and the context from the surface, so they are let go in
    // that order before the surface is finished.
    fonts_.reset();
    cr.reset();
    // Finishing writes out the rest of the document through AppendToString. The status is read
    // afterwards so that an error in this last step is caught too, and the string is complete only
    // from here on.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
      throw CommandFailure(std::string("cannot make the PDF: ") +
                           cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    return pdf;
  }

 private:
  // The text styles of the final layout, one for each role. Their sizes are fixed on construction,
  // so a set fits only the measures it was built from.
  struct Fonts {
    Fonts(cairo_t* cr, const SheetMeasures& m)
        : title(cr, TextStyle::Weight::Bold, m.title),
          instruction(cr, TextStyle::Weight::Oblique, m.instruction),
          heading(cr, TextStyle::Weight::Bold, m.heading),
          answersHeading(cr, TextStyle::Weight::Bold, m.answersHeading),
          answerHeading(cr, TextStyle::Weight::Bold, m.answerHeading),
          attribution(cr, TextStyle::Weight::Oblique, m.attribution),
          clue(cr, TextStyle::Weight::Regular, m.clue),
          answer(cr, TextStyle::Weight::Regular, m.answer),
          footer(cr, TextStyle::Weight::Regular, m.footer),
          gridLetter(cr, TextStyle::Weight::Regular, m.gridLetter),
          cipher(cr, TextStyle::Weight::Regular, m.cipherSize) {}
    TextStyle title, instruction, heading, answersHeading, answerHeading, attribution, clue, answer,
        footer, gridLetter, cipher;
  };

  // The measures and the sheets: the largest cipher with which no sheet but
  // the last of the puzzles is more than a fifth empty, in book order if
  // that can be done, else with later puzzles moved up into the gaps.
  Sheets Plan(cairo_t* cr) {
    const double advancePerPoint = TypefaceAdvancePerPoint();
    Sheets best;
    int fewestGaps = -1;
    // Book order is tried at all 21 sizes, from full size down to 1 - 0.03 * 20 = 0.4, before any
    // puzzle is moved. A smaller cipher in book order is thus preferred to a larger one out of
    // order, provided it leaves no wide gap.
    for (bool fillGaps : {false, true}) {
      for (int step = 0; step <= kShrinkSteps; ++step) {
        const SheetMeasures m = MeasuresFor(request_.paper.width, request_.paper.height,
                                            advancePerPoint, 1 - 0.03 * step);
        Sheets sheets = PlanSheets(Blocks(cr, m), m.top(), m.bottom(), fillGaps);
        const int gaps = WideGaps(sheets, m);
        // Strictly fewer, so a tie keeps the earlier try, which has the larger cipher or the book
        // order. The negative start makes the first layout count, so there is a result even if no
        // try is free of gaps.
        if (fewestGaps < 0 || gaps < fewestGaps) {
          best = std::move(sheets);
          fewestGaps = gaps;
          // Kept in step with best: the tops in those sheets are right only with the measures they
          // were planned with.
          measures_ = m;
        }
        if (gaps == 0) return best;
      }
    }
    return best;
  }

  // Sheets of puzzles, but the last, left more than a fifth empty.
  static int WideGaps(const Sheets& sheets, const SheetMeasures& m) {
    const auto holdsPuzzles = [](const std::vector<PlacedBlock>& sheet) {
      return std::any_of(sheet.begin(), sheet.end(), [](const PlacedBlock& block) {
        return block.kind == PlacedBlock::Kind::Puzzle;
      });
    };
    const double room = m.bottom() - m.top();
    int gaps = 0;
    // Stops at the first sheet whose successor holds no puzzle, so neither the last sheet of
    // puzzles nor the answers are judged. It takes for granted that each sheet judged has a block,
    // as back() needs one.
    for (std::size_t i = 0; i + 1 < sheets.size() && holdsPuzzles(sheets[i + 1]); ++i) {
      const PlacedBlock& last = sheets[i].back();
      // With a room of 700 the last block must end at least 560 below the top: one ending at 550
      // counts as a gap, one at 570 does not.
      if (last.top + last.height - m.top() < (1 - kMostEmptyOfASheet) * room) ++gaps;
    }
    return gaps;
  }

  // Makes its own styles because fonts_ does not exist during planning and the sizes change with
  // each try. The sum mirrors the steps of DrawHeading, plus a gap before what follows.
  double HeadingHeight(cairo_t* cr, const SheetMeasures& m) const {
    TextStyle title(cr, TextStyle::Weight::Bold, m.title);
    TextStyle instruction(cr, TextStyle::Weight::Oblique, m.instruction);
    const double width = m.width - 2 * m.margin;
    return title.WrappedHeight(request_.title, width) + 0.4 * m.title +
           instruction.WrappedHeight(kSolverInstruction, width) + m.gap();
  }

  // Lists what is to be placed, with heights for the measures being tried. The index of a puzzle
  // or answer is its position in puzzles_, not its page number; Draw uses it to find the puzzle
  // again.
  std::vector<BlockToPlace> Blocks(cairo_t* cr, const SheetMeasures& m) const {
    using Kind = PlacedBlock::Kind;
    std::vector<BlockToPlace> blocks{{Kind::Title, 0, HeadingHeight(cr, m)}};
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
      const PagePuzzle& puzzle = puzzles_[i].puzzle;
      // The clue and grid conditions are the ones DrawPuzzle tests, so that room is reserved
      // exactly when the part is printed.
      const double height = m.PuzzleHeight(static_cast<int>(cipherLines_[i].size()),
                                           static_cast<int>(puzzle.attributions.size()),
                                           !ClueOf(puzzles_[i]).empty(), request_.grid);
      blocks.push_back({Kind::Puzzle, static_cast<int>(i), height, false, false, true});
    }
    if (!request_.answers) return blocks;
    blocks.push_back({Kind::AnswersHeading, 0, 1.9 * m.answersHeading, true, true});
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
      const PagePuzzle& puzzle = puzzles_[i].puzzle;
      // The count passed covers solution lines and attributions only; the heading and the two
      // alphabet lines that DrawAnswer prints are not in it.
      blocks.push_back(
          {Kind::Answer, static_cast<int>(i),
           m.AnswerHeight(static_cast<int>(puzzle.lines.size() + puzzle.attributions.size()))});
    }
    return blocks;
  }

  // Empty when clues are not asked for, the puzzle has no notes, or its notes list no clue. Blocks
  // and DrawPuzzle both ask here, so they agree.
  std::string ClueOf(const PrintablePuzzle& puzzle) const {
    return request_.clues && puzzle.notes ? ClueLine(*puzzle.notes) : std::string();
  }

  // Expects fonts_ and measures_ to be set, and a block from the plan made with those measures.
  void Draw(cairo_t* cr, const PlacedBlock& block) {
    switch (block.kind) {
      case PlacedBlock::Kind::Title:
        DrawHeading(block.top);
        break;
      case PlacedBlock::Kind::Puzzle:
        DrawPuzzle(cr, static_cast<std::size_t>(block.index), block.top);
        break;
      case PlacedBlock::Kind::AnswersHeading:
        fonts_->answersHeading.Show("Answers", measures_.left, block.top);
        break;
      case PlacedBlock::Kind::Answer:
        DrawAnswer(puzzles_[static_cast<std::size_t>(block.index)], block.top);
        break;
    }
  }

  void DrawHeading(double y) {
    const SheetMeasures& m = measures_;
    const double width = m.width - 2 * m.margin;
    fonts_->title.ShowWrapped(request_.title, m.margin, y, width);
    y += fonts_->title.WrappedHeight(request_.title, width) + 0.4 * m.title;
    fonts_->instruction.ShowWrapped(kSolverInstruction, m.margin, y, width);
  }

  // Works down the sheet, y being the top of the next part, and each part moves it on by its own
  // pitch.
  void DrawPuzzle(cairo_t* cr, std::size_t index, double y) {
    const SheetMeasures& m = measures_;
    const PrintablePuzzle& puzzle = puzzles_[index];
    std::string heading = "Puzzle " + std::to_string(puzzle.number);
    if (request_.difficulty && puzzle.notes) heading += "  " + Stars(puzzle.notes->level);
    fonts_->heading.Show(heading, m.left, y);
    y += m.headingDepth();
    // Holds for the writing marks and the key grid, which stroke without setting a width. The
    // floor keeps lines visible on small sheets: a scale of 0.4 would give 0.28, so 0.3 is used.
    cairo_set_line_width(cr, std::max(0.3, 0.7 * m.scale));
    for (const std::string& line : cipherLines_[index]) {
      fonts_->cipher.Show(line, m.left, y);
      DrawWritingMarks(cr, line, y + m.markDepth());
      y += m.linePitch();
    }
    for (const std::string& attribution : puzzle.puzzle.attributions) {
      // For a text of blanks only, the search returns npos; the minimum turns that into the size,
      // so substr gives an empty string instead of throwing.
      std::string text =
          attribution.substr(std::min(attribution.find_first_not_of(' '), attribution.size()));
      fonts_->attribution.Show(text, m.right() - fonts_->attribution.Width(text), y);
      y += m.attributionPitch();
    }
    if (const std::string clue = ClueOf(puzzle); !clue.empty()) {
      fonts_->clue.Show(clue, m.left, y);
      y += m.cluePitch();
    }
    if (request_.grid) DrawKeyGrid(cr, y);
  }

  // A short rule under each letter, where the solver writes its plain letter.
  void DrawWritingMarks(cairo_t* cr, const std::string& cipher, double y) {
    const SheetMeasures& m = measures_;
    // Counts characters, not bytes, since in a fixed-width typeface the column times the advance
    // gives the position. A two-byte "é" moves it by one.
    int column = 0;
    for (std::size_t i = 0; i < cipher.size(); ++i) {
      const auto c = static_cast<unsigned char>(cipher[i]);
      if ((c & 0xC0) == 0x80) continue;  // inside a character of several bytes
      if (IsLetter(c)) {
        const double x = m.left + m.advance * column;
        // The rule leaves 12 % of the cell free on both sides, so neighbours do not join. With an
        // advance of 10, column 3 is marked from 31.2 to 38.8 past the left edge.
        cairo_move_to(cr, x + m.advance * 0.12, y);
        cairo_line_to(cr, x + m.advance * 0.88, y);
      }
      ++column;
    }
    cairo_stroke(cr);
  }

  // The 26 cipher letters across the puzzle's width, a box under each for
  // the plain letter the solver finds.
  void DrawKeyGrid(cairo_t* cr, double y) {
    const SheetMeasures& m = measures_;
    const double box = m.box();
    for (int i = 0; i < kLetters; ++i) {
      const double x = m.left + box * i;
      fonts_->gridLetter.ShowCentred(std::string(1, static_cast<char>('A' + i)), x + box / 2, y);
      // Adds to the path only; the stroke after the loop draws the boxes together. The inset of 8
      // % on each side keeps them apart.
      cairo_rectangle(cr, x + box * 0.08, y + 1.3 * m.gridLetter, box * 0.84, box * 0.84);
    }
    cairo_stroke(cr);
  }

  void DrawAnswer(const PrintablePuzzle& puzzle, double y) {
    const SheetMeasures& m = measures_;
    const double x = m.left;
    fonts_->answerHeading.Show("Puzzle " + std::to_string(puzzle.number), x, y);
    y += 1.6 * m.answerHeading;
    for (const PuzzleLine& line : puzzle.puzzle.lines) {
      fonts_->answer.Show(line.solution, x, y);
      y += m.answerPitch();
    }
    for (const std::string& attribution : puzzle.puzzle.attributions) {
      fonts_->answer.Show(attribution, x, y);
      y += m.answerPitch();
    }
    y += 0.3 * m.answer;
    // Both labels are padded to eight characters, so in the fixed-width typeface each cipher
    // letter stands right under its plain letter.
    fonts_->answer.Show("Plain   " + puzzle.plainAlphabet, x, y);
    fonts_->answer.Show("Cipher  " + puzzle.cipherAlphabet, x, y + m.answerPitch());
  }

  void DrawSheetNumber(std::size_t sheet, std::size_t sheets) {
    const SheetMeasures& m = measures_;
    // Centres the number in the margin below the text area, taking 1.2 times the type size as its
    // height: a margin of 40 and a size of 10 put it 14 below the bottom.
    fonts_->footer.ShowCentred("page " + std::to_string(sheet) + " of " + std::to_string(sheets),
                               m.width / 2, m.bottom() + (m.margin - m.footer * 1.2) / 2);
  }

  // This and request_ are references, so the caller's objects must outlive the writer.
  const std::vector<PrintablePuzzle>& puzzles_;
  const PdfRequest& request_;
  std::vector<std::vector<std::string>> cipherLines_;  // as printed, words or groups
  std::unique_ptr<Fonts> fonts_;
  SheetMeasures measures_{};
};

}  // namespace

bool PaperHoldsAPuzzle(const PaperSize& paper) {
  return IsLegibleSheet(paper.width, paper.height, TypefaceAdvancePerPoint());
}

std::string PuzzlePdf(const std::vector<PrintablePuzzle>& puzzles, const PdfRequest& request) {
  // Comes first because the paper check already measures the typeface.
  RequireTypeface();
  if (!PaperHoldsAPuzzle(request.paper)) {
    throw CommandFailure("the paper " + Quoted(request.paper.name) + " is too small for a puzzle");
  }
  return PdfWriter(puzzles, request).Write();
}

}  // namespace glimwork::glimbook
