// Draws the UI: the scene's backdrop beside a 9:16 picture on a wide window, every entry of the
// draw list (images with their fill modes, rich text, buttons' pressed and disabled looks, input
// fields with their caret, scroll bars, clipped scroll views), then an open drop-down's list,
// then the overlay labels on top.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/draw_list.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/sdl/batch.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/textures.h"

namespace engine {
class Object;
class SceneManager;
}  // namespace engine
namespace engine::ui {
class Image;
class Dropdown;
class InputField;
}  // namespace engine::ui

namespace platform::sdl {

// A label of the immediate-mode overlay, in window pixels (origin top-left).
struct OverlayLabel {
  std::string text;
  glm::vec4 rect_px;  // x, y, width, height
  glm::vec4 color{0, 0, 0, 1};
  int font_size_px = 14;
};

// Multipliers of a button's own image: pressed and disabled looks.
inline constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
inline constexpr glm::vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
// The overlay label's plate: its colour, its inset from the window's corner and the room left
// and right of the text (pixels).
inline constexpr glm::vec4 kOverlayPlate{1.0f, 1.0f, 1.0f, 0.72f};
inline constexpr float kOverlayInsetPx = 6.0f;
inline constexpr float kOverlayPadPx = 6.0f;
// The shade over the scene's backdrop where it fills the bars of a wide window.
inline constexpr glm::vec4 kBarShade{0.0f, 0.02f, 0.05f, 0.45f};

class UiRenderer {
 public:
  UiRenderer(Batch& batch, TextureCache& textures, TextCache& text);

  // Whether the scene's cameras filled the bars of a wide window with their picture (the
  // next draw() dims them with the scene's backdrop pictures).
  void set_scene_in_bars(bool filled) { scene_in_bars_ = filled; }

  // The script Han characters are drawn in (the player's language).
  void set_han_script(Script script) { han_ = script; }
  Script han_script() const { return han_; }

  // Draws the UI of `scenes` into the current target; `screen` gives its size in pixels and
  // the camera viewport the canvases cover; `time_s` blinks the caret.
  void draw(const engine::SceneManager& scenes, const engine::ui::Screen& screen, double time_s);
  void draw_overlay(const std::vector<OverlayLabel>& labels);

  // Draws `text` in a pixel box (top-left origin), turned by `turn` radians about `centre`;
  // returns the number of pieces drawn.
  // `laid_out`, when given, receives the size of the laid-out block in pixels.
  int draw_text(const std::vector<engine::ui::TextRun>& runs, float scale, glm::vec2 box_min,
                glm::vec2 box_size, engine::ui::Alignment alignment, glm::vec2 centre = {}, float turn = 0,
                FontStyle style = FontStyle::Body, glm::vec2* laid_out = nullptr);
  // Pieces of text drawn in the last draw() (a screenshot check uses it).
  int text_pieces_drawn() const { return text_pieces_; }

 private:
  struct Mapping {
    engine::ui::Screen screen;
    glm::vec2 canvas_size;
    float scale;  // pixels per canvas unit
  };
  glm::vec2 to_px(const Mapping& m, glm::vec2 canvas) const;
  PixelRect rect_px(const Mapping& m, const engine::ui::Rect& r) const;
  glm::vec2 pivot_px(const engine::Object& o, const PixelRect& r) const;
  void draw_item(const engine::ui::DrawItem& item, const Mapping& m, double time_s);
  // On a window wider than 9:16, fills the bars beside the picture with the scene's backdrop
  // (the canvas's "background" picture, mirrored copies side by side), dimmed.
  void fill_bars(const std::vector<engine::ui::DrawItem>& items, const engine::ui::Screen& screen);
  // Draws an image, mirrored as asked and turned by `turn` radians about `centre`;
  // `px_per_unit` sizes the unstretched edges of a nine-slice picture.
  void draw_image(const engine::ui::Image& image, const PixelRect& r, glm::vec4 tint, glm::bvec2 mirror,
                  float px_per_unit, glm::vec2 centre, float turn);
  void emit_image(const engine::ui::Image& image, const PixelRect& r, glm::vec4 tint, glm::bvec2 mirror,
                  const Texture* tex, float px_per_unit);
  // A simple picture drawn as a mesh of cells whose corners the image's warp moves.
  void emit_warped(const engine::ui::Image::Warp& warp, const PixelRect& r, glm::vec4 color,
                   glm::bvec2 mirror);
  // An input field's text on one line and its blinking caret; `clip` is the item's clip.
  void draw_field(const engine::ui::InputField& field, const PixelRect& r, std::optional<PixelRect> clip,
                  const Mapping& m, double time_s);
  void draw_dropdown_list(const engine::ui::Dropdown& dd, const Mapping& m);
  // With SALTLINE_REPORT_TEXT_OVERFLOW set, says once on stderr which text needs more room than
  // its box (a layout check while designing screens).
  void report_overflow(const engine::Object& o, const engine::ui::Text& text, const PixelRect& box,
                       glm::vec2 laid_out, float px_per_unit);

  Batch& batch_;
  TextureCache& textures_;
  TextCache& text_;
  Script han_ = Script::ChineseSimplified;
  int text_pieces_ = 0;
  bool scene_in_bars_ = false;
  bool report_overflow_ = false;
  std::set<std::string> overflow_reported_;
};

}  // namespace platform::sdl
