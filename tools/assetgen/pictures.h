// The picture painters, one file per kind of picture (paint_fish.cpp, paint_rod.cpp, ...), and
// the table in pictures.cpp that gives each kind its canvas size, its stretch border and its
// painter. A new kind of picture is one painter in a file of its own plus one row there.
#pragma once

#include <filesystem>
#include <string>

#include "names.h"
#include "paint.h"

namespace assetgen {

// Edge widths (left, top, right, bottom) in pixels that keep their size when the picture is
// stretched (nine-slice drawing); all 0 for pictures that stretch as a whole.
struct Border {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Every painter draws `request` on a transparent canvas of its kind's size.
using Painter = void (*)(Canvas& c, Rng& rng, const PictureRequest& request);

// How a picture is made: canvas size, stretch border, painter, and whether the picture may
// touch its edges (backgrounds, tiles, stretched frames) or keeps a transparent outer border.
struct PictureLayout {
  int width = 128, height = 128;
  Border border;
  Painter paint = nullptr;
  bool touches_edges = false;
};

// The layout for a request: by its kind, and for pictures the screens name by path (kind Icon)
// by the first row of the named-picture table whose word the path holds.
PictureLayout picture_layout(const PictureRequest& request);

// Paints `request` and writes it to `png`. Pictures with a stretch border also get
// `<png without .png>.border`: "left top right bottom"; the painter's sidecars are written
// beside it the same way.
void paint_picture(const PictureRequest& request, const std::filesystem::path& png);

// The last part of a resource path ("fish/red_seabream" -> "red_seabream").
std::string leaf_of(const std::string& path);

// Painters, by the file that holds them.
void paint_fish(Canvas& c, Rng& rng, const PictureRequest& req);           // paint_fish.cpp
void paint_rod(Canvas& c, Rng& rng, const PictureRequest& req);            // paint_rod.cpp
void paint_float(Canvas& c, Rng& rng, const PictureRequest& req);          // paint_float.cpp
void paint_float_texture(Canvas& c, Rng& rng, const PictureRequest& req);  // paint_float.cpp
void paint_sinker(Canvas& c, Rng& rng, const PictureRequest& req);         // paint_sinker.cpp
void paint_hook(Canvas& c, Rng& rng, const PictureRequest& req);           // paint_hook.cpp
void paint_sky(Canvas& c, Rng& rng, const PictureRequest& req);            // paint_sky.cpp
void paint_horizon(Canvas& c, Rng& rng, const PictureRequest& req);        // paint_horizon.cpp
void paint_land(Canvas& c, Rng& rng, const PictureRequest& req);       // paint_land.cpp (land and reflection)
void paint_flag(Canvas& c, Rng& rng, const PictureRequest& req);       // paint_flag.cpp
void paint_announcer(Canvas& c, Rng& rng, const PictureRequest& req);  // paint_people.cpp
void paint_speaker(Canvas& c, Rng& rng, const PictureRequest& req);    // paint_speaker.cpp
void paint_bird(Canvas& c, Rng& rng, const PictureRequest& req);       // paint_bird.cpp
void paint_logo(Canvas& c, Rng& rng, const PictureRequest& req);       // paint_logo.cpp
void paint_title_backdrop(Canvas& c, Rng& rng, const PictureRequest& req);  // paint_title.cpp
void paint_title_banner(Canvas& c, Rng& rng, const PictureRequest& req);    // paint_title.cpp
void paint_title_subplate(Canvas& c, Rng& rng, const PictureRequest& req);  // paint_title.cpp
void paint_title_start(Canvas& c, Rng& rng, const PictureRequest& req);     // paint_title.cpp
void paint_icon(Canvas& c, Rng& rng, const PictureRequest& req);            // paint_icon.cpp
void paint_screens(Canvas& c, Rng& rng, const PictureRequest& req);         // paint_screens.cpp
void paint_depth(Canvas& c, Rng& rng, const PictureRequest& req);           // paint_depth.cpp (line depth)
void paint_vip(Canvas& c, Rng& rng, const PictureRequest& req);             // paint_vip.cpp (VIP perks)
void paint_shop(Canvas& c, Rng& rng, const PictureRequest& req);            // paint_shop.cpp (shop screens)
void paint_fishing(Canvas& c, Rng& rng, const PictureRequest& req);         // paint_fishing.cpp (fishing HUD)
void paint_sea(Canvas& c, Rng& rng, const PictureRequest& req);             // paint_sea.cpp (sea textures)
void paint_widget(Canvas& c, Rng& rng,
                  const PictureRequest& req);  // paint_widget.cpp (buttons, panels, gauges)

}  // namespace assetgen
