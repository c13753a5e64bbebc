// The picture painters, one per kind of picture, and the dispatcher that writes a PNG.
#pragma once

#include <filesystem>
#include <string>

#include "names.h"
#include "paint.h"

namespace assetgen {

// Paints `request` and writes it to `png`. Pictures meant to stretch (buttons, panels, gauges)
// also get `<png without .png>.border`: "left top right bottom", the edge widths in pixels that
// keep their size when the picture is stretched (nine-slice drawing).
void paint_picture(const PictureRequest& request, const std::filesystem::path& png);

// Painters by kind (each on a canvas of its own size).
void paint_fish(Canvas& c, Rng& rng, int index, const std::string& name);
void paint_rod(Canvas& c, Rng& rng, int index);
void paint_float(Canvas& c, Rng& rng, int index);
void paint_float_texture(Canvas& c, Rng& rng);
void paint_sinker(Canvas& c, Rng& rng, int index);
void paint_hook(Canvas& c, Rng& rng, int index);
void paint_sky(Canvas& c, Rng& rng, int slot, int slots, const std::string& name);
void paint_horizon(Canvas& c, Rng& rng);
void paint_land(Canvas& c, Rng& rng, bool reflection);
void paint_flag(Canvas& c, const std::string& code);
void paint_announcer(Canvas& c, Rng& rng, int number);
void paint_bird(Canvas& c, Rng& rng, int frame, int frames);
void paint_person(Canvas& c, Rng& rng, bool grandpa);
void paint_icon(Canvas& c, Rng& rng, const std::string& name);

}  // namespace assetgen
