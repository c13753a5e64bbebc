// Country flags: the flag emoji of the code (two regional indicator letters) drawn from the
// packaged Noto Color Emoji font through pango and cairo, trimmed and fitted to the canvas.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

constexpr int kGlyphPx = 256;  // drawing size of the emoji before it is fitted
constexpr int kMarginPx = 2;   // transparent edge left round the flag

void append_utf8(std::string& out, char32_t cp) {
  out += static_cast<char>(0xF0 | (cp >> 18));
  out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (cp & 0x3F));
}

// The opaque box of an ARGB surface: x, y, w, h (w = 0 when it is empty).
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};
Box opaque_box(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (d[y * stride + x * 4 + 3] > 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

std::string flag_emoji(const std::string& code) {
  std::string text;
  for (char ch : code) {
    if (ch < 'A' || ch > 'Z')
      throw std::runtime_error("flag/" + code + ": a country code is two capital letters");
    append_utf8(text, U'\U0001F1E6' + static_cast<char32_t>(ch - 'A'));
  }
  if (code.size() != 2) throw std::runtime_error("flag/" + code + ": a country code is two capital letters");
  return text;
}

}  // namespace

void paint_flag(Canvas& c, Rng&, const PictureRequest& req) {
  const std::string code = leaf_of(req.path);
  const std::string text = flag_emoji(code);
  Canvas glyph(kGlyphPx + 64, kGlyphPx + 64);
  PangoLayout* layout = pango_cairo_create_layout(glyph.cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Color Emoji");
  pango_font_description_set_absolute_size(font, kGlyphPx * PANGO_SCALE * 0.8);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, text.c_str(), -1);
  // A font without the flag shows the two letters apart: one glyph means a real flag.
  const int glyphs = pango_layout_get_unknown_glyphs_count(layout);
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  int runs = 0;
  do {
    if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it)) runs += run->glyphs->num_glyphs;
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  cairo_move_to(glyph.cr, 16, 16);
  pango_cairo_show_layout(glyph.cr, layout);
  g_object_unref(layout);
  pango_font_description_free(font);
  if (glyphs > 0 || runs != 1)
    throw std::runtime_error(
        "flag/" + code + ": the emoji font has no flag for this code (is fonts-noto-color-emoji installed?)");
  const Box box = opaque_box(glyph.surface);
  if (box.w == 0) throw std::runtime_error("flag/" + code + ": the emoji font drew nothing");
  // Fit the flag inside the canvas, keeping its proportions, centred.
  const double room_w = c.width - 2 * kMarginPx, room_h = c.height - 2 * kMarginPx;
  const double scale = std::min(room_w / box.w, room_h / box.h);
  cairo_t* cr = c.cr;
  cairo_translate(cr, (c.width - box.w * scale) / 2, (c.height - box.h * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, glyph.surface, -box.x, -box.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
}

}  // namespace assetgen
