// An image: a sprite by resource path ("flag/KR", "ui/button"), a colour tint and, for filled
// images, how much of it shows (fill amount 0..1) and how (fill mode and origin). A simple
// image may be warped: drawn as a fine mesh whose points a function moves (a bending rod).
#pragma once

#include <functional>
#include <string>

#include "engine/ui/geometry.h"
#include "engine/ui/widget.h"

namespace engine::ui {

// Simple ignores the fill amount. Horizontal fills from the left (origin 0) or right (1);
// vertical from the bottom (0) or top (1); radial sweeps a full turn from the bottom (0),
// right (1), top (2) or left (3), clockwise unless fill_clockwise is off.
enum class FillMode { Simple, Horizontal, Vertical, Radial };
bool parse_fill_mode(std::string_view name, FillMode& out);  // "simple", "horizontal", ...

class Image : public Widget {
 public:
  std::string_view type_name() const override { return "Image"; }
  // Properties: sprite, color, fill_mode, fill_amount, fill_origin, fill_clockwise,
  // preserve_aspect, raycast_target, backdrop.
  void configure(const nlohmann::json& settings) override;

  // Resource path of the picture; empty draws a plain rectangle of the colour.
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string path) { sprite_ = std::move(path); }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  FillMode fill_mode() const { return fill_mode_; }
  void set_fill_mode(FillMode mode) { fill_mode_ = mode; }
  // Clamped to 0..1.
  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float amount);
  int fill_origin() const { return fill_origin_; }
  void set_fill_origin(int origin) { fill_origin_ = origin; }
  bool fill_clockwise() const { return fill_clockwise_; }
  void set_fill_clockwise(bool on) { fill_clockwise_ = on; }
  // Draws the picture at its own shape, as large as fits and centred in the rectangle (gear
  // pictures of several shapes in one slot); off: stretched over the rectangle.
  bool preserve_aspect() const { return preserve_aspect_; }
  void set_preserve_aspect(bool on) { preserve_aspect_ = on; }
  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool on) { raycast_target_ = on; }
  // Part of the scene's backdrop: in a window wider than the 9:16 picture it is drawn again,
  // mirrored and dimmed, in the bars beside it (as a canvas's "background" picture is).
  bool backdrop() const { return backdrop_; }
  void set_backdrop(bool on) { backdrop_ = on; }
  // Where each point of the picture is drawn: both in fractions of the rectangle, origin at its
  // bottom-left, y up (a point may land outside it). Only a simple image without a border is
  // warped; an empty function draws the picture as it is.
  using Warp = std::function<glm::vec2(glm::vec2)>;
  const Warp& warp() const { return warp_; }
  void set_warp(Warp warp) { warp_ = std::move(warp); }

 private:
  std::string sprite_;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  FillMode fill_mode_ = FillMode::Simple;
  float fill_amount_ = 1.0f;
  int fill_origin_ = 0;
  bool fill_clockwise_ = true;
  bool preserve_aspect_ = false;
  bool raycast_target_ = true;
  bool backdrop_ = false;
  Warp warp_;
};

}  // namespace engine::ui
