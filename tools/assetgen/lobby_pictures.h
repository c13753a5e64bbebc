// The lobby's pictures ("lobby/..."): the map of the grounds, its badges and markers, the
// lobby's frames and buttons, and the icons of its header and navigation bar.
#pragma once

#include <string>

#include "pictures.h"

namespace assetgen {

// The layout of a "lobby/" picture; false for any other path.
bool lobby_picture_layout(const std::string& path, PictureLayout& out);

void paint_lobby_map(Canvas& c, Rng& rng, const PictureRequest& req);    // paint_lobby_map.cpp
void paint_lobby_frame(Canvas& c, Rng& rng, const PictureRequest& req);  // paint_lobby_frames.cpp
void paint_lobby_icon(Canvas& c, Rng& rng, const PictureRequest& req);   // paint_lobby_icons.cpp

}  // namespace assetgen
