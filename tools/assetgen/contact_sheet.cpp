// Lays the generated pictures of each group out in a labelled grid, one PNG per group.
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "paint.h"

namespace assetgen {

namespace {

// A cell is 12 wider than its picture area, 6 on each side, and 28 taller: 4 above the picture and
// 24 below for the label.
constexpr int kCellW = 200, kCellH = 168;  // one picture and its label
constexpr int kPictureW = 188, kPictureH = 140;
constexpr int kColumns = 10;

// "fish/cod" gives "fish"; a path without a slash is a group of its own.
std::string group_of(const std::string& path) {
  const std::size_t slash = path.find('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  constexpr double kSquare = 10;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Squares on the right and bottom edges can reach past the box, and the clip cuts them off.
  cairo_clip(cr);
  set(cr, {0.82, 0.82, 0.84});
  cairo_paint(cr);
  set(cr, {0.64, 0.64, 0.68});
  // Odd rows start one square further in, which makes the pattern alternate. The squares collect
  // in one path that a single fill paints.
  for (int j = 0; j * kSquare < h; ++j)
    for (int i = (j % 2); i * kSquare < w; i += 2)
      cairo_rectangle(cr, x + i * kSquare, y + j * kSquare, kSquare, kSquare);
  cairo_fill(cr);
  cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double cx, double y) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  double size = 12;
  cairo_text_extents_t e;
  // Shrinks the font by half a point until the text fits in 194. The size is lowered after
  // measuring, so the smallest one drawn is 6.5, even if the text is still too wide.
  do {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &e);
    size -= 0.5;
  } while (e.width > kCellW - 6 && size > 6);
  set(cr, {0.1, 0.1, 0.12});
  // Subtracting x_bearing centres the visible ink rather than the text's origin.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

std::vector<std::filesystem::path> write_contact_sheets(const AssetList& list,
                                                        const std::filesystem::path& generated_dir,
                                                        const std::filesystem::path& out_dir) {
  // The map sorts the groups by name, which also orders the returned files; pictures keep their
  // list order within a group.
  std::map<std::string, std::vector<std::string>> groups;
  for (const auto& p : list.pictures) groups[group_of(p.path)].push_back(p.path);
  std::filesystem::create_directories(out_dir);
  std::vector<std::filesystem::path> written;
  for (const auto& [group, paths] : groups) {
    const int columns = std::min<int>(kColumns, static_cast<int>(paths.size()));
    // Rounds up: 23 pictures in 10 columns give (23 + 9) / 10 = 3 rows. A group exists only once
    // it has a path, so columns is at least 1.
    const int rows = (static_cast<int>(paths.size()) + columns - 1) / columns;
    Canvas sheet(columns * kCellW, rows * kCellH);
    set(sheet.cr, {1, 1, 1});
    cairo_paint(sheet.cr);
    for (std::size_t i = 0; i < paths.size(); ++i) {
      const std::filesystem::path file = generated_dir / (paths[i] + ".png");
      std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pic(
          cairo_image_surface_create_from_png(file.string().c_str()), cairo_surface_destroy);
      // Cairo reports a failed read through the surface's status, not a null pointer. The
      // unique_ptr releases the surface when this throws as well.
      if (cairo_surface_status(pic.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("contact sheet: cannot read " + file.string());
      const double pw = cairo_image_surface_get_width(pic.get()),
                   ph = cairo_image_surface_get_height(pic.get());
      // The tighter side decides: a 376 x 140 picture gets min(0.5, 1) = 0.5 and is drawn 188 x
      // 70. Small pictures are enlarged.
      const double scale = std::min(kPictureW / pw, kPictureH / ph);
      const double x = static_cast<double>(i % columns) * kCellW,
                   y = static_cast<double>(i / columns) * kCellH;
      const double dw = pw * scale, dh = ph * scale;
      const double dx = x + (kCellW - dw) / 2, dy = y + 4 + (kPictureH - dh) / 2;
      checkerboard(sheet.cr, std::floor(dx), std::floor(dy), std::ceil(dw), std::ceil(dh));
      cairo_save(sheet.cr);
      // Moved before scaling, so that dx and dy count in sheet pixels.
      cairo_translate(sheet.cr, dx, dy);
      cairo_scale(sheet.cr, scale, scale);
      cairo_set_source_surface(sheet.cr, pic.get(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(sheet.cr), CAIRO_FILTER_GOOD);
      cairo_paint(sheet.cr);
      cairo_restore(sheet.cr);
      // Drops the group and its slash. A path equal to its group skips nothing more, as substr
      // throws when it starts past the end.
      label(sheet.cr, paths[i].substr(group.size() + (paths[i].size() > group.size() ? 1 : 0)),
            x + kCellW / 2.0, y + kCellH - 10);
    }
    const std::filesystem::path out = out_dir / ("contact_sheet_" + group + ".png");
    sheet.save(out.string().c_str());
    written.push_back(out);
  }
  return written;
}

}  // namespace assetgen
