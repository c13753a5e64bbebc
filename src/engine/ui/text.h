// A text label: UTF-8 text, colour, font size, alignment, rich text (see rich_text.h), and
// whether it is set in the display face of titles and big numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/geometry.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/widget.h"

namespace engine::ui {

// Where a text or a grid's children sit inside their rectangle.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
// Horizontal (0 left, 0.5 centre, 1 right) and vertical (0 bottom .. 1 top) fractions.
glm::vec2 alignment_fraction(Alignment alignment);
// "upper_left" ... "lower_right"; false when the name is unknown.
bool parse_alignment(std::string_view name, Alignment& out);
inline constexpr std::string_view kAlignmentNames =
    "upper_left, upper_center, upper_right, middle_left, middle_center, middle_right, lower_left, "
    "lower_center, lower_right";

class Text : public Widget {
 public:
  std::string_view type_name() const override { return "Text"; }
  // Properties: text, color ([r, g, b, a] 0..1), font_size, alignment, rich_text (bool),
  // raycast_target (bool), display (bool: the display face).
  void configure(const nlohmann::json& settings) override;

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  int font_size() const { return font_size_; }
  void set_font_size(int size) { font_size_ = size; }
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a) { alignment_ = a; }
  bool rich_text() const { return rich_text_; }
  void set_rich_text(bool on) { rich_text_ = on; }
  // Set in the display face (titles, big numbers) rather than the body face.
  bool display() const { return display_; }
  void set_display(bool on) { display_ = on; }
  // Whether the label catches the pointer (and so blocks what is behind it).
  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool on) { raycast_target_ = on; }

  // The styled runs to draw: parsed when rich text is on, else one run of the whole text.
  std::vector<TextRun> runs() const;

 private:
  std::string text_;
  Color color_{0.196f, 0.196f, 0.196f, 1.0f};
  int font_size_ = 14;
  Alignment alignment_ = Alignment::UpperLeft;
  bool rich_text_ = true;
  bool raycast_target_ = true;
  bool display_ = false;
};

}  // namespace engine::ui
