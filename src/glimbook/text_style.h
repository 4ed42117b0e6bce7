#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

namespace glimwork::glimbook {

// The one typeface of the printed puzzles, found through fontconfig.
inline constexpr const char* kTypeface = "DejaVu Sans Mono";

// Throws CommandFailure when fontconfig has no such typeface and would
// silently put another in its place.
void RequireTypeface();

// The width of one character of the typeface per point of its size.
double TypefaceAdvancePerPoint();

// Text in one weight and size of the typeface, drawn on a cairo context.
class TextStyle {
 public:
  enum class Weight { Regular, Bold, Oblique };

  TextStyle(cairo_t* cr, Weight weight, double points);
  ~TextStyle();
  TextStyle(const TextStyle&) = delete;
  TextStyle& operator=(const TextStyle&) = delete;

  void Resize(double points);
  // Width of the text in points.
  double Width(const std::string& utf8);
  // Draws the text with its top left corner at (x, top).
  void Show(const std::string& utf8, double x, double top);
  void ShowCentred(const std::string& utf8, double centre, double top);
  // Text broken into lines of at most `width` points, each centred: its
  // height, and the text drawn from (left, top).
  double WrappedHeight(const std::string& utf8, double width);
  void ShowWrapped(const std::string& utf8, double left, double top, double width);

 private:
  void Wrap(double width);
  void Unwrap();

  cairo_t* cr_;
  PangoLayout* layout_;
  PangoFontDescription* font_;
};

}  // namespace glimwork::glimbook
