// Canvas sizes, stretch borders and painters of the lobby's pictures.
#include "lobby_pictures.h"

#include <string_view>

namespace assetgen {

namespace {
// The name leaves out the "lobby/" prefix because lobby_picture_layout strips it before comparing.
struct LobbyPicture {
  std::string_view name;  // the path after "lobby/"
  PictureLayout layout;
};
constexpr Border kFrameBorder{28, 28, 28, 28};
// Names must match exactly and the first match wins. The last two entries leave out the final
// member of the layout, so it keeps its default.
const LobbyPicture kLobbyPictures[] = {
    {"map", {2400, 480, {}, paint_lobby_map, true}},
    {"header", {720, 80, {}, paint_lobby_frame, true}},
    {"nav_bar", {720, 128, {}, paint_lobby_frame, true}},
    {"card", {256, 128, kFrameBorder, paint_lobby_frame, true}},
    {"competition_panel", {256, 256, kFrameBorder, paint_lobby_frame, true}},
    {"bubble", {520, 240, {}, paint_lobby_frame, true}},
    {"tip", {256, 256, {36, 36, 36, 36}, paint_lobby_frame, true}},
    {"tip_arrow_up", {56, 48, {}, paint_lobby_frame, true}},
    {"tip_arrow_down", {56, 48, {}, paint_lobby_frame, true}},
    {"spotlight", {160, 160, {48, 48, 48, 48}, paint_lobby_frame, true}},
    {"cover", {256, 70, {30, 30, 30, 30}, paint_lobby_frame, true}},
    {"start_button", {500, 70, {}, paint_lobby_frame, true}},
    {"button_grey", {256, 96, {32, 32, 32, 32}, paint_lobby_frame, true}},
    {"button_red", {256, 96, {32, 32, 32, 32}, paint_lobby_frame, true}},
    {"button_send", {128, 70, {}, paint_lobby_frame, true}},
    {"input", {128, 64, {20, 20, 20, 20}, paint_lobby_frame, true}},
    {"share_fb", {360, 96, {}, paint_lobby_frame, true}},
    {"share_tw", {360, 96, {}, paint_lobby_frame, true}},
    {"share_gp", {500, 96, {}, paint_lobby_frame, true}},
    {"ground_badge", {168, 168, {}, paint_lobby_icon}},
    {"pin", {112, 144, {}, paint_lobby_icon}},
};
}  // namespace

// For a path outside "lobby/" the result is false and `out` is left untouched. "lobby/pin" is
// looked up as "pin" and gets 112 by 144.
bool lobby_picture_layout(const std::string& path, PictureLayout& out) {
  constexpr std::string_view kPrefix = "lobby/";
  if (!path.starts_with(kPrefix)) return false;
  // A view into `path`, so no string is copied; it is used only within this call.
  const std::string_view name = std::string_view(path).substr(kPrefix.size());
  for (const LobbyPicture& p : kLobbyPictures) {
    if (p.name == name) {
      out = p.layout;
      return true;
    }
  }
  // Any other name under "lobby/" ends up here, including a misspelled one, so a wrong name shows
  // up as a 96 by 96 icon and not as a failure.
  out = {96, 96, {}, paint_lobby_icon};  // the icons
  return true;
}

}  // namespace assetgen
