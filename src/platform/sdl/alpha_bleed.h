// Colours for the invisible pixels of a picture, so that filtering does not darken its edges.
// Pictures with straight (not premultiplied) alpha keep black in their fully transparent
// pixels; bilinear filtering and every mip level then mix that black into the visible edge, as
// a dark rim round a fish or a rod drawn small.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::sdl {

// Gives every pixel of opacity 0 the colour of its nearest visible pixel (by steps to the side
// or diagonally) up to 16 pixels out, and the mean visible colour farther out, keeping its
// opacity 0. `rgba` holds width x height pixels, 4 bytes each, rows from the top. A picture with
// no visible pixel is left as it is.
void bleed_into_transparent(std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace platform::sdl
