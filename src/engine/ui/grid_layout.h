// A grid layout: places its shown children (those with a RectTransform) in cells of one size
// with spacing and padding, filling rows (or columns) from a start corner, optionally with a
// fixed column or row count, and aligns the grid inside its rectangle. It can also size its own
// rectangle to the grid ("fit"), which is how a scroll view's content grows with its rows.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/geometry.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class GridLayout : public Widget {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Fit { None, Horizontal, Vertical, Both };

  std::string_view type_name() const override { return "GridLayout"; }
  // Properties: cell_size, spacing, padding ([left, right, top, bottom]), start_corner,
  // start_axis, child_alignment, constraint ("flexible", "fixed_column_count",
  // "fixed_row_count"), constraint_count, fit ("none", "horizontal", "vertical", "both").
  void configure(const nlohmann::json& settings) override;

  glm::vec2 cell_size() const { return cell_size_; }
  void set_cell_size(glm::vec2 size) { cell_size_ = size; }
  glm::vec2 spacing() const { return spacing_; }
  void set_spacing(glm::vec2 spacing) { spacing_ = spacing; }
  glm::vec4 padding() const { return padding_; }  // left, right, top, bottom
  Constraint constraint() const { return constraint_; }
  int constraint_count() const { return constraint_count_; }
  void set_constraint(Constraint c, int count) {
    constraint_ = c;
    constraint_count_ = count;
  }

  // Columns and rows for `children` cells in the current rectangle.
  glm::ivec2 grid_shape(int children) const;
  // The size the grid needs for `children` cells (padding included).
  glm::vec2 preferred_size(int children) const;
  // Places the shown children now (and fits this object's size when asked).
  void apply();

 private:
  glm::vec2 cell_size_{100.0f, 100.0f};
  glm::vec2 spacing_{0.0f};
  glm::vec4 padding_{0.0f};
  Corner start_corner_ = Corner::UpperLeft;
  Axis start_axis_ = Axis::Horizontal;
  Alignment child_alignment_ = Alignment::UpperLeft;
  Constraint constraint_ = Constraint::Flexible;
  int constraint_count_ = 2;
  Fit fit_ = Fit::None;
};

// Applies every grid layout under `root` (parents before children), then brings every scroll
// view under it in range. Safe to call at any time; the event system calls it once a frame.
void apply_layout(Object& root);

}  // namespace engine::ui
