// Gives each kind of picture its canvas, stretch border and painter, and writes the PNG.
#include "pictures.h"

#include "lobby_pictures.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace assetgen {

namespace {

// Pictures the screens name by path: the first row whose word the path holds decides.
// Add a row (and a painter in a file of its own) for a new family of named pictures.
struct NamedPicture {
  // Searched for anywhere in the path, not only at its start, so a short word such as "bar" also
  // matches inside a longer name.
  std::string_view word;
  PictureLayout layout;
};
// Order is part of the data: a narrow word must stand above a broader one it contains.
// "screens/charm_trophy" matches none of the earlier rows, stops at "screens/charm_" and gets
// paint_vip on 192 x 192; with "screens/" moved above it, paint_screens would get the request
// instead. Words without a folder, such as "panel", also win over the "screens/" rows below them.
const NamedPicture kNamedPictures[] = {
    {"ui/depth_card", {240, 240, {}, paint_depth, true}},
    {"ui/depth_weight", {32, 48, {}, paint_depth, true}},  // its line reaches the top edge
    {"ui/shop_row", {128, 64, {20, 20, 20, 20}, paint_shop, true}},
    {"ui/shop_tab", {128, 128, {24, 24, 24, 24}, paint_shop, true}},
    {"ui/shop_highlight", {128, 128, {28, 28, 28, 28}, paint_shop, true}},
    {"ui/shop_depth", {96, 96, {}, paint_shop, true}},  // a block of water to the edges
    {"ui/shop_", {96, 96, {}, paint_shop}},
    {"ui/logo", {512, 512, {}, paint_logo}},
    {"fishing/fish_on_banner", {480, 128, {}, paint_fishing}},
    {"fishing/tension_track", {96, 512, {}, paint_fishing}},
    {"fishing/bite_ripple", {240, 96, {}, paint_fishing}},
    {"fishing/catch_flash", {384, 384, {}, paint_fishing}},
    {"fishing/tension_fill", {32, 256, {}, paint_fishing, true}},
    {"fishing/zone_pill", {128, 40, {20, 0, 20, 0}, paint_fishing, true}},
    {"fishing/", {192, 192, {}, paint_fishing}},
    {"ui/title_backdrop", {1080, 1920, {}, paint_title_backdrop, true}},
    {"ui/title_banner", {990, 255, {}, paint_title_banner}},
    {"ui/title_subplate", {660, 96, {}, paint_title_subplate}},
    {"ui/title_start", {660, 195, {}, paint_title_start}},
    {"star_", {160, 40, {}, paint_icon}},
    {"white", {8, 8, {}, paint_icon, true}},
    {"gauge", {256, 32, {16, 0, 16, 0}, paint_widget, true}},
    {"bar", {256, 32, {16, 0, 16, 0}, paint_widget, true}},
    {"btn", {256, 96, {32, 32, 32, 32}, paint_widget, true}},
    {"button", {256, 96, {32, 32, 32, 32}, paint_widget, true}},
    {"panel", {256, 256, {32, 32, 32, 32}, paint_widget, true}},
    {"popup", {256, 256, {32, 32, 32, 32}, paint_widget, true}},
    {"frame", {256, 256, {32, 32, 32, 32}, paint_widget, true}},
    {"grandpa", {256, 256, {}, paint_speaker}},
    {"sea/", {256, 256, {}, paint_sea, true}},
    {"screens/backdrop", {720, 1280, {}, paint_screens, true}},
    {"screens/coupon", {160, 88, {}, paint_screens}},
    {"screens/charm_", {192, 192, {}, paint_vip}},
    {"screens/perk_", {128, 128, {}, paint_vip, true}},
    {"screens/card_veil", {256, 256, {32, 32, 32, 32}, paint_vip, true}},
    {"screens/", {192, 192, {}, paint_screens}},
};

// Asks the lobby lookup first, so a path it accepts never reaches the table above, even if a word
// there would match.
PictureLayout named_layout(const std::string& path) {
  if (PictureLayout lobby; lobby_picture_layout(path, lobby)) return lobby;
  for (const NamedPicture& n : kNamedPictures)
    if (path.find(n.word) != std::string::npos) return n.layout;
  // No word matched: the path is painted as a plain icon without a stretch border.
  return {128, 128, {}, paint_icon};
}

}  // namespace

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back. A path
// that ends in a slash gives an empty string.
std::string leaf_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The kind alone settles the layout except for Icon, which leaves the switch and is looked up by
// path.
PictureLayout picture_layout(const PictureRequest& r) {
  switch (r.kind) {
    case PictureKind::Fish:
      return {256, 128, {}, paint_fish};
    case PictureKind::Horizon:
      return {1080, 240, {}, paint_horizon, true};
    // Both kinds share one canvas and painter; paint_picture hands the painter the whole request,
    // so the kind is still there to tell them apart.
    case PictureKind::Land:
    case PictureKind::SeaLand:
      return {1080, 360, {}, paint_land, true};
    case PictureKind::Sky:
      return {1080, 408, {}, paint_sky, true};  // shown 720 x 272 above the fishing horizon
    case PictureKind::Rod:
      return {256, 256, {}, paint_rod};
    case PictureKind::Float:
      return {96, 160, {}, paint_float};
    case PictureKind::FloatTexture:
      return {64, 64, {}, paint_float_texture, true};
    case PictureKind::Sinker:
      return {96, 96, {}, paint_sinker};
    case PictureKind::Hook:
      return {192, 192, {}, paint_hook};  // shown up to 260 units in the shop
    case PictureKind::Flag:
      return {96, 64, {}, paint_flag};
    case PictureKind::Announcer:
      return {128, 128, {}, paint_announcer};
    case PictureKind::Speaker:
      return {256, 256, {}, paint_speaker};
    case PictureKind::Bird:
      return {96, 64, {}, paint_bird};
    case PictureKind::Icon:
      break;
  }
  return named_layout(r.path);
}

// Throws when a sidecar can't be written; by then the PNG has already been saved.
void paint_picture(const PictureRequest& r, const std::filesystem::path& png) {
  const PictureLayout layout = picture_layout(r);
  Canvas c(layout.width, layout.height);
  // A new generator for each picture, built from its path, so painters don't draw from a shared
  // one.
  Rng rng(r.path);
  // Must run before the rest: it draws what save writes and may fill c.sidecars, which the last
  // loop reads.
  layout.paint(c, rng, r);
  std::filesystem::create_directories(png.parent_path());
  c.save(png.string().c_str());
  const Border b = layout.border;
  std::filesystem::path sidecar = png;
  sidecar.replace_extension(".border");
  // One non-zero edge is enough: the gauge row's {16, 0, 16, 0} writes "16 0 16 0".
  if (b.left || b.top || b.right || b.bottom) {
    std::ofstream out(sidecar);
    out << b.left << " " << b.top << " " << b.right << " " << b.bottom << "\n";
    // Tests the stream after writing, so a failed open is caught here too.
    if (!out) throw std::runtime_error("cannot write " + sidecar.string());
  } else {
    // Deletes the border file left from a run when this picture still had a border, or the picture
    // would go on being treated as nine-slice. A file that doesn't exist is no error for remove.
    std::filesystem::remove(sidecar);
  }
  // Each entry becomes a file named like the PNG with the entry's extension in place of ".png".
  for (const auto& [extension, text] : c.sidecars) {
    std::filesystem::path note = png;
    note.replace_extension(extension);
    std::ofstream out(note);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + note.string());
  }
}

}  // namespace assetgen
