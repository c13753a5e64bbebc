// Images: sprite, tint and fill.
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/props.h"

namespace engine::ui {

// Matches the whole name, case included; an unknown name returns false and leaves `out` as it was.
bool parse_fill_mode(std::string_view name, FillMode& out) {
  if (name == "simple")
    out = FillMode::Simple;
  else if (name == "horizontal")
    out = FillMode::Horizontal;
  else if (name == "vertical")
    out = FillMode::Vertical;
  else if (name == "radial")
    out = FillMode::Radial;
  else
    return false;
  return true;
}

// Out-of-range amounts are pulled to the nearest end rather than refused: 1.4 is stored as 1 and
// -0.2 as 0.
void Image::set_fill_amount(float amount) { fill_amount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::configure(const nlohmann::json& settings) {
  Props p(settings);
  p.read("sprite", sprite_);
  p.read_color("color", color_);
  p.read_enum("fill_mode", fill_mode_, parse_fill_mode, "simple, horizontal, vertical, radial");
  p.read("fill_amount", fill_amount_, 0.0f, 1.0f);
  p.read("fill_origin", fill_origin_);
  // The allowed origins depend on the mode, so `fill_mode` has to be read before this check.
  // Radial has four starting sides and the other modes, simple included, take 0 or 1: origin 2
  // passes with "radial" but fails with "horizontal".
  const int max_origin = fill_mode_ == FillMode::Radial ? 3 : 1;
  if (fill_origin_ < 0 || fill_origin_ > max_origin)
    Props::fail("fill_origin", "must be 0 to " + std::to_string(max_origin) + " for this fill mode");
  p.read("fill_clockwise", fill_clockwise_);
  p.read("preserve_aspect", preserve_aspect_);
  p.read("raycast_target", raycast_target_);
  p.read("backdrop", backdrop_);
  p.finish();
}

}  // namespace engine::ui
