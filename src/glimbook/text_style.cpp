/*
 * Measures and draws text in the one typeface, through a Pango layout made from a cairo context. A
 * TextStyle owns its layout and font description but only borrows the context, which has to stay
 * alive while the style is in use. Measuring and drawing share that one layout and replace its
 * text, so only font and size carry over between calls. The wrapped variants turn wrapping on and
 * then off again, because Width and Show rely on finding the layout unwrapped.
 */
#include "glimbook/text_style.h"

#include <memory>
#include <string_view>

#include "glimbook/command_errors.h"

namespace glimwork::glimbook {

namespace {

struct GObjectDeleter {
  void operator()(gpointer object) const { g_object_unref(object); }
};

}  // namespace

void RequireTypeface() {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  const std::unique_ptr<PangoContext, GObjectDeleter> context(pango_font_map_create_context(map));
  PangoFontDescription* wanted = pango_font_description_from_string(kTypeface);
  const std::unique_ptr<PangoFont, GObjectDeleter> font(
      pango_font_map_load_font(map, context.get(), wanted));
  pango_font_description_free(wanted);
  std::string family;
  if (font) {
    PangoFontDescription* found = pango_font_describe(font.get());
    // The name belongs to the description, so it is copied before the description is freed.
    if (const char* name = pango_font_description_get_family(found)) family = name;
    pango_font_description_free(found);
  }
  // The family stays empty when no font could be loaded, so that case fails here just as a
  // substitute does.
  if (family != kTypeface) {
    throw CommandFailure(std::string("the font ") + kTypeface +
                         " is not installed (Debian package fonts-dejavu-core)");
  }
}

double TypefaceAdvancePerPoint() {
  constexpr double kPoints = 100;
  constexpr int kCharacters = 34;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  double advance = 0;
  {
    // The inner block ends the style, and with it the layout, before the cairo context is
    // destroyed. The surface can be a single pixel because text is only measured on it.
    TextStyle style(cr, TextStyle::Weight::Regular, kPoints);
    // A run of 34 characters measuring 2040 at size 100 would give 2040 / 34 / 100 = 0.6.
    advance = style.Width(std::string(kCharacters, 'M')) / kCharacters / kPoints;
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return advance;
}

TextStyle::TextStyle(cairo_t* cr, Weight weight, double points)
    : cr_(cr), layout_(pango_cairo_create_layout(cr)), font_(pango_font_description_new()) {
  pango_font_description_set_family(font_, kTypeface);
  if (weight == Weight::Bold) pango_font_description_set_weight(font_, PANGO_WEIGHT_BOLD);
  if (weight == Weight::Oblique) pango_font_description_set_style(font_, PANGO_STYLE_OBLIQUE);
  Resize(points);
}

TextStyle::~TextStyle() {
  pango_font_description_free(font_);
  g_object_unref(layout_);
}

void TextStyle::Resize(double points) {
  // An absolute size is not scaled by the font map's resolution as a size in points would be.
  // Pango counts in 1/1024 units, so 12 becomes 12288.
  pango_font_description_set_absolute_size(font_, points * PANGO_SCALE);
  // The layout keeps its own copy of the description, so a change to font_ has no effect until it
  // is set again.
  pango_layout_set_font_description(layout_, font_);
}

double TextStyle::Width(const std::string& utf8) {
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  int width = 0;
  int height = 0;
  pango_layout_get_size(layout_, &width, &height);
  return static_cast<double>(width) / PANGO_SCALE;
}

void TextStyle::Show(const std::string& utf8, double x, double top) {
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  cairo_move_to(cr_, x, top);
  pango_cairo_show_layout(cr_, layout_);
}

void TextStyle::ShowCentred(const std::string& utf8, double centre, double top) {
  // A text 60 wide centred on 200 starts at 170.
  Show(utf8, centre - Width(utf8) / 2, top);
}

void TextStyle::Wrap(double width) {
  pango_layout_set_width(layout_, static_cast<int>(width * PANGO_SCALE));
  // Lines break between words, and inside a word only when it is too long for a line by itself.
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout_, PANGO_ALIGN_CENTER);
}

void TextStyle::Unwrap() {
  // A width of -1 means no limit. Were the old one left, the next Width or Show would still break
  // its text into lines.
  pango_layout_set_width(layout_, -1);
  pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
}

double TextStyle::WrappedHeight(const std::string& utf8, double width) {
  Wrap(width);
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  int layoutWidth = 0;
  int height = 0;
  pango_layout_get_size(layout_, &layoutWidth, &height);
  Unwrap();
  return static_cast<double>(height) / PANGO_SCALE;
}

void TextStyle::ShowWrapped(const std::string& utf8, double left, double top, double width) {
  Wrap(width);
  // Show lays the text out anew, so the wrapping has to stay on until it has drawn.
  Show(utf8, left, top);
  Unwrap();
}

}  // namespace glimwork::glimbook
