#include "glimbook/pdf_document.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "book/puzzle_book.h"
#include "glimbook/command_errors.h"
#include "glimbook/sheet_plan.h"
#include "glimbook/text_style.h"

namespace glimwork::glimbook {

namespace {

constexpr double kMargin = 54;  // three quarters of an inch
constexpr double kLargestCipherSize = 18;

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The sizes of everything on a sheet, from the paper's width.
struct Measures {
  double cipherSize;
  double advance;  // of one cipher character
  double left;     // where the 34 columns begin
  double linePitch;
  double markDepth;  // from a cipher line's top to the writing mark under it

  double PuzzleHeight(const PagePuzzle& puzzle) const {
    return 24 + linePitch * static_cast<double>(puzzle.lines.size()) +
           16 * static_cast<double>(puzzle.attributions.size()) + 18;
  }
  static double AnswerHeight(const PagePuzzle& puzzle) {
    return 18 + 13 * static_cast<double>(puzzle.lines.size() + puzzle.attributions.size()) + 4 +
           2 * 13 + 16;
  }
};

class PdfWriter {
 public:
  PdfWriter(const std::vector<PrintablePuzzle>& puzzles, const PdfRequest& request)
      : puzzles_(puzzles), request_(request) {}

  std::string Write() {
    std::string pdf;
    std::unique_ptr<cairo_surface_t, CairoDeleter> surface(cairo_pdf_surface_create_for_stream(
        AppendToString, &pdf, request_.paper.width, request_.paper.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, request_.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "glimbook");
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    fonts_ = std::make_unique<Fonts>(cr.get());
    measures_ = MeasuresFor(request_.paper.width);
    const auto sheets = PlanSheets(Blocks(), kMargin, request_.paper.height - kMargin);
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
      for (const PlacedBlock& block : sheets[sheet]) Draw(cr.get(), block);
      DrawSheetNumber(sheet + 1, sheets.size());
      cairo_show_page(cr.get());
    }
    fonts_.reset();
    cr.reset();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
      throw CommandFailure(std::string("cannot make the PDF: ") +
                           cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    return pdf;
  }

 private:
  struct Fonts {
    explicit Fonts(cairo_t* cr)
        : title(cr, TextStyle::Weight::Bold, 22),
          heading(cr, TextStyle::Weight::Bold, 13),
          answersHeading(cr, TextStyle::Weight::Bold, 18),
          answerHeading(cr, TextStyle::Weight::Bold, 11),
          attribution(cr, TextStyle::Weight::Oblique, 11),
          answer(cr, TextStyle::Weight::Regular, 10),
          footer(cr, TextStyle::Weight::Regular, 9),
          cipher(cr, TextStyle::Weight::Regular, kLargestCipherSize) {}
    TextStyle title, heading, answersHeading, answerHeading, attribution, answer, footer, cipher;
  };

  Measures MeasuresFor(double paperWidth) {
    const double room = paperWidth - 2 * kMargin;
    const double advanceAtLargest =
        fonts_->cipher.Width(std::string(kLineLength, 'M')) / kLineLength;
    const double scale = std::min(1.0, room / (advanceAtLargest * kLineLength));
    Measures m;
    m.cipherSize = kLargestCipherSize * scale;
    m.advance = advanceAtLargest * scale;
    m.left = (paperWidth - m.advance * kLineLength) / 2;
    m.markDepth = 2.3 * m.cipherSize;
    m.linePitch = 3.4 * m.cipherSize;
    fonts_->cipher.Resize(m.cipherSize);
    return m;
  }

  std::vector<BlockToPlace> Blocks() const {
    using Kind = PlacedBlock::Kind;
    std::vector<BlockToPlace> blocks{{Kind::Title, 0, 44}};
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
      blocks.push_back(
          {Kind::Puzzle, static_cast<int>(i), measures_.PuzzleHeight(puzzles_[i].puzzle)});
    }
    if (!request_.answers) return blocks;
    blocks.push_back({Kind::AnswersHeading, 0, 34, true, true});
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
      blocks.push_back(
          {Kind::Answer, static_cast<int>(i), Measures::AnswerHeight(puzzles_[i].puzzle)});
    }
    return blocks;
  }

  void Draw(cairo_t* cr, const PlacedBlock& block) {
    switch (block.kind) {
      case PlacedBlock::Kind::Title:
        fonts_->title.ShowCentred(request_.title, request_.paper.width / 2, block.top);
        break;
      case PlacedBlock::Kind::Puzzle:
        DrawPuzzle(cr, puzzles_[block.index], block.top);
        break;
      case PlacedBlock::Kind::AnswersHeading:
        fonts_->answersHeading.Show("Answers", measures_.left, block.top);
        break;
      case PlacedBlock::Kind::Answer:
        DrawAnswer(puzzles_[block.index], block.top);
        break;
    }
  }

  void DrawPuzzle(cairo_t* cr, const PrintablePuzzle& puzzle, double y) {
    const Measures& m = measures_;
    fonts_->heading.Show("Puzzle " + std::to_string(puzzle.number), m.left, y);
    y += 24;
    cairo_set_line_width(cr, 0.7);
    for (const PuzzleLine& line : puzzle.puzzle.lines) {
      fonts_->cipher.Show(line.cipher, m.left, y);
      DrawWritingMarks(cr, line.cipher, y + m.markDepth);
      y += m.linePitch;
    }
    const double right = m.left + m.advance * kLineLength;
    for (const std::string& attribution : puzzle.puzzle.attributions) {
      std::string text =
          attribution.substr(std::min(attribution.find_first_not_of(' '), attribution.size()));
      fonts_->attribution.Show(text, right - fonts_->attribution.Width(text), y);
      y += 16;
    }
  }

  // A short rule under each letter, where the solver writes its plain letter.
  void DrawWritingMarks(cairo_t* cr, const std::string& cipher, double y) {
    const Measures& m = measures_;
    int column = 0;
    for (std::size_t i = 0; i < cipher.size(); ++i) {
      const auto c = static_cast<unsigned char>(cipher[i]);
      if ((c & 0xC0) == 0x80) continue;  // inside a character of several bytes
      if (IsLetter(c)) {
        const double x = m.left + m.advance * column;
        cairo_move_to(cr, x + m.advance * 0.12, y);
        cairo_line_to(cr, x + m.advance * 0.88, y);
      }
      ++column;
    }
    cairo_stroke(cr);
  }

  void DrawAnswer(const PrintablePuzzle& puzzle, double y) {
    const double x = measures_.left;
    fonts_->answerHeading.Show("Puzzle " + std::to_string(puzzle.number), x, y);
    y += 18;
    for (const PuzzleLine& line : puzzle.puzzle.lines) {
      fonts_->answer.Show(line.solution, x, y);
      y += 13;
    }
    for (const std::string& attribution : puzzle.puzzle.attributions) {
      fonts_->answer.Show(attribution, x, y);
      y += 13;
    }
    y += 4;
    fonts_->answer.Show("Plain   " + puzzle.plainAlphabet, x, y);
    fonts_->answer.Show("Cipher  " + puzzle.cipherAlphabet, x, y + 13);
  }

  void DrawSheetNumber(std::size_t sheet, std::size_t sheets) {
    fonts_->footer.ShowCentred("page " + std::to_string(sheet) + " of " + std::to_string(sheets),
                               request_.paper.width / 2, request_.paper.height - kMargin + 16);
  }

  const std::vector<PrintablePuzzle>& puzzles_;
  const PdfRequest& request_;
  std::unique_ptr<Fonts> fonts_;
  Measures measures_{};
};

}  // namespace

std::string PuzzlePdf(const std::vector<PrintablePuzzle>& puzzles, const PdfRequest& request) {
  RequireTypeface();
  return PdfWriter(puzzles, request).Write();
}

}  // namespace glimwork::glimbook
