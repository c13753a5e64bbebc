// Dispatches a picture request to its painter on a canvas of the right size.
#include "pictures.h"

#include "paint_shop.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {
struct Size {
  int w, h;
};
Size size_of(const PictureRequest& r) {
  const std::string& p = r.path;
  switch (r.kind) {
    case PictureKind::Fish:
      return {256, 128};
    case PictureKind::Horizon:
      return {720, 160};
    case PictureKind::Land:
    case PictureKind::SeaLand:
      return {720, 240};
    case PictureKind::Sky:
      return {360, 640};
    case PictureKind::Rod:
      return {256, 256};
    case PictureKind::Float:
      return {96, 160};
    case PictureKind::FloatTexture:
      return {64, 64};
    case PictureKind::Sinker:
    case PictureKind::Hook:
      return {96, 96};
    case PictureKind::Flag:
      return {96, 64};
    case PictureKind::Announcer:
    case PictureKind::Speaker:
      return {128, 128};
    case PictureKind::Bird:
      return {96, 64};
    case PictureKind::Icon:
      break;
  }
  if (const auto shop = shop_picture_shape(p)) return {shop->w, shop->h};
  auto has = [&](const char* s) { return p.find(s) != std::string::npos; };
  if (has("star_")) return {160, 40};
  if (has("gauge") || has("bar")) return {256, 32};
  if (has("btn") || has("button")) return {256, 96};
  if (has("logo")) return {512, 512};
  if (has("white")) return {8, 8};
  if (has("panel") || has("popup") || has("frame")) return {256, 256};
  return {128, 128};
}
// Edge widths (left, top, right, bottom) in pixels that must not stretch; all 0 for pictures
// that stretch as a whole.
struct Border {
  int left = 0, top = 0, right = 0, bottom = 0;
};
Border border_of(const PictureRequest& r) {
  if (r.kind != PictureKind::Icon) return {};
  const std::string& p = r.path;
  if (const auto shop = shop_picture_shape(p))
    return {shop->border_left, shop->border_top, shop->border_right, shop->border_bottom};
  auto has = [&](const char* s) { return p.find(s) != std::string::npos; };
  if (has("star")) return {};
  if (has("gauge") || has("bar")) return {16, 0, 16, 0};
  if (has("btn") || has("button")) return {32, 32, 32, 32};
  if (has("panel") || has("popup") || has("frame")) return {32, 32, 32, 32};
  return {};
}
}  // namespace

void paint_picture(const PictureRequest& r, const std::filesystem::path& png) {
  const Size s = size_of(r);
  Canvas c(s.w, s.h);
  Rng rng(r.path);
  switch (r.kind) {
    case PictureKind::Fish:
      paint_fish(c, rng, r.index, r.path.substr(r.path.rfind('/') + 1));
      break;
    case PictureKind::Horizon:
      paint_horizon(c, rng);
      break;
    case PictureKind::Land:
      paint_land(c, rng, false);
      break;
    case PictureKind::SeaLand:
      paint_land(c, rng, true);
      break;
    case PictureKind::Sky:
      paint_sky(c, rng, r.index, r.count, r.path.substr(r.path.rfind('/') + 1));
      break;
    case PictureKind::Rod:
      paint_rod(c, rng, r.index);
      break;
    case PictureKind::Float:
      paint_float(c, rng, r.index);
      break;
    case PictureKind::FloatTexture:
      paint_float_texture(c, rng);
      break;
    case PictureKind::Sinker:
      paint_sinker(c, rng, r.index);
      break;
    case PictureKind::Hook:
      paint_hook(c, rng, r.index);
      break;
    case PictureKind::Flag:
      paint_flag(c, r.path.substr(r.path.rfind('/') + 1));
      break;
    case PictureKind::Announcer: {
      const std::string leaf = r.path.substr(r.path.rfind('/') + 1);
      paint_announcer(c, rng, std::atoi(leaf.c_str()));
      break;
    }
    case PictureKind::Bird:
      paint_bird(c, rng, r.index, r.count);
      break;
    case PictureKind::Speaker:
      paint_person(c, rng, r.path.find("grandpa") != std::string::npos);
      break;
    case PictureKind::Icon:
      if (!paint_shop_picture(c, r.path)) paint_icon(c, rng, r.path);
      break;
  }
  std::filesystem::create_directories(png.parent_path());
  c.save(png.string().c_str());
  const Border b = border_of(r);
  std::filesystem::path sidecar = png;
  sidecar.replace_extension(".border");
  if (b.left || b.top || b.right || b.bottom) {
    std::ofstream out(sidecar);
    out << b.left << " " << b.top << " " << b.right << " " << b.bottom << "\n";
    if (!out) throw std::runtime_error("cannot write " + sidecar.string());
  } else {
    std::filesystem::remove(sidecar);
  }
}

}  // namespace assetgen
