// Grid layout of a container's shown children, and the layout pass over a tree.
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/frame.h"
#include "engine/ui/props.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {

namespace {

// Arranges a container's visible children in equal cells and runs the layout pass over a whole
// tree. Placement first resizes the container if a fit is set, then reads its frame back, derives
// columns and rows, and writes anchors, size and position into each child's RectTransform. The
// tree pass finishes the grids before it syncs scroll views, since a grid may change the size of
// the content being scrolled.
bool parse_corner(std::string_view name, GridLayout::Corner& out) {
  using C = GridLayout::Corner;
  if (name == "upper_left")
    out = C::UpperLeft;
  else if (name == "upper_right")
    out = C::UpperRight;
  else if (name == "lower_left")
    out = C::LowerLeft;
  else if (name == "lower_right")
    out = C::LowerRight;
  else
    return false;
  return true;
}

bool parse_axis(std::string_view name, GridLayout::Axis& out) {
  if (name == "horizontal")
    out = GridLayout::Axis::Horizontal;
  else if (name == "vertical")
    out = GridLayout::Axis::Vertical;
  else
    return false;
  return true;
}

bool parse_constraint(std::string_view name, GridLayout::Constraint& out) {
  using C = GridLayout::Constraint;
  if (name == "flexible")
    out = C::Flexible;
  else if (name == "fixed_column_count")
    out = C::FixedColumnCount;
  else if (name == "fixed_row_count")
    out = C::FixedRowCount;
  else
    return false;
  return true;
}

bool parse_fit(std::string_view name, GridLayout::Fit& out) {
  using F = GridLayout::Fit;
  if (name == "none")
    out = F::None;
  else if (name == "horizontal")
    out = F::Horizontal;
  else if (name == "vertical")
    out = F::Vertical;
  else if (name == "both")
    out = F::Both;
  else
    return false;
  return true;
}

// Rounds up so a partly filled line still counts: 7 children in 3 columns give (7 + 2) / 3 = 3
// rows.
int ceil_div(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

// How many cells of `cell` with `spacing` fit in `length` (at least 1).
int cells_fitting(float length, float cell, float spacing) {
  const float step = cell + spacing;
  if (step <= 0) return 1;
  // The last cell needs no gap after it, so one spacing is added to the length: 320 units with
  // cells of 100 and gaps of 10 give 330 / 110 = 3. The small extra keeps rounding error from
  // losing a cell that fits exactly.
  return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / step)));
}

std::vector<Object*> laid_out_children(const Object& parent) {
  std::vector<Object*> out;
  // Children skipped here take no cell, so the ones after them move up and leave no hole.
  for (const auto& c : parent.children())
    if (c->shown_self() && !c->destroy_pending() && c->get_component<RectTransform>()) out.push_back(c.get());
  return out;
}

}  // namespace

void GridLayout::configure(const nlohmann::json& settings) {
  Props p(settings);
  p.read("cell_size", cell_size_);
  p.read("spacing", spacing_);
  p.read("padding", padding_);
  p.read_enum("start_corner", start_corner_, parse_corner,
              "upper_left, upper_right, lower_left, lower_right");
  p.read_enum("start_axis", start_axis_, parse_axis, "horizontal, vertical");
  p.read_enum("child_alignment", child_alignment_, parse_alignment, kAlignmentNames);
  p.read_enum("constraint", constraint_, parse_constraint, "flexible, fixed_column_count, fixed_row_count");
  p.read("constraint_count", constraint_count_);
  // The count becomes a side of the grid, and apply() divides child indices by that side, so zero
  // must not get through.
  if (constraint_count_ < 1) Props::fail("constraint_count", "must be 1 or more");
  p.read_enum("fit", fit_, parse_fit, "none, horizontal, vertical, both");
  p.finish();
}

glm::ivec2 GridLayout::grid_shape(int children) const {
  if (children <= 0) return {0, 0};
  if (constraint_ == Constraint::FixedColumnCount)
    return {constraint_count_, ceil_div(children, constraint_count_)};
  if (constraint_ == Constraint::FixedRowCount)
    return {ceil_div(children, constraint_count_), constraint_count_};
  // A width that follows the grid gives nothing to wrap against, so the shape is made nearly
  // square: 5 children give 3 columns and 2 rows.
  if (fit_ == Fit::Horizontal || fit_ == Fit::Both) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(children))));
    return {side, ceil_div(children, side)};
  }
  const Rect r = attached() ? frame_of(object()).rect : Rect{};
  if (start_axis_ == Axis::Horizontal) {
    // Capping at the child count keeps empty columns out of the grid's width, so alignment works
    // on the cells in use: 3 children in a rectangle with room for 10 give 3 columns.
    const int cols =
        std::min(cells_fitting(r.width - padding_.x - padding_.y, cell_size_.x, spacing_.x), children);
    return {cols, ceil_div(children, cols)};
  }
  const int rows =
      std::min(cells_fitting(r.height - padding_.z - padding_.w, cell_size_.y, spacing_.y), children);
  return {ceil_div(children, rows), rows};
}

glm::vec2 GridLayout::preferred_size(int children) const {
  const glm::ivec2 shape = grid_shape(children);
  const glm::vec2 cells{static_cast<float>(shape.x), static_cast<float>(shape.y)};
  // There is one gap fewer than cells; the floor of zero stops an empty grid from subtracting a
  // spacing, leaving just the padding.
  const glm::vec2 gaps = glm::max(cells - 1.0f, glm::vec2(0.0f));
  return {padding_.x + padding_.y + cells.x * cell_size_.x + gaps.x * spacing_.x,
          padding_.z + padding_.w + cells.y * cell_size_.y + gaps.y * spacing_.y};
}

void GridLayout::apply() {
  const std::vector<Object*> children = laid_out_children(object());
  const int n = static_cast<int>(children.size());

  // Fitting comes before the frame is read for placement, and before the empty check, so a
  // container that lost its last child still shrinks to its padding.
  if (fit_ != Fit::None) {
    const glm::vec2 current = frame_of(object()).rect.size();
    const glm::vec2 wanted = preferred_size(n);
    set_rect_size(object(), {fit_ == Fit::Vertical ? current.x : wanted.x,
                             fit_ == Fit::Horizontal ? current.y : wanted.y});
  }
  // With no children the shape is 0 by 0, and the index arithmetic in the loop would divide by
  // zero.
  if (n == 0) return;

  const Rect r = frame_of(object()).rect;
  const glm::ivec2 shape = grid_shape(n);
  const glm::vec2 grid{
      static_cast<float>(shape.x) * cell_size_.x + static_cast<float>(shape.x - 1) * spacing_.x,
      static_cast<float>(shape.y) * cell_size_.y + static_cast<float>(shape.y - 1) * spacing_.y};
  const glm::vec2 align = alignment_fraction(child_alignment_);
  // Free space turns negative when the grid is larger than the padded rectangle; a fraction of 0.5
  // then lets it spill equally over both sides.
  const float free_x = r.width - padding_.x - padding_.y - grid.x;
  const float free_y = r.height - padding_.z - padding_.w - grid.y;
  const float left = r.x + padding_.x + free_x * align.x;
  // The vertical fraction counts from the bottom while rows are placed from the top, hence the
  // inversion: a fraction of 1 leaves the grid against the top padding.
  const float top = r.top() - padding_.z - free_y * (1.0f - align.y);
  const bool flip_x = start_corner_ == Corner::UpperRight || start_corner_ == Corner::LowerRight;
  const bool flip_y = start_corner_ == Corner::LowerLeft || start_corner_ == Corner::LowerRight;
  const glm::vec2 anchor_point{r.x, r.top()};

  for (int i = 0; i < n; ++i) {
    // In a grid of 3 columns and 2 rows, child 4 lands in column 1, row 1 when filling rows, but
    // in column 2, row 0 when filling columns. Row 0 is the top one until the flip below.
    int cx = start_axis_ == Axis::Horizontal ? i % shape.x : i / shape.y;
    int cy = start_axis_ == Axis::Horizontal ? i / shape.x : i % shape.y;
    if (flip_x) cx = shape.x - 1 - cx;
    if (flip_y) cy = shape.y - 1 - cy;
    const float cell_left = left + static_cast<float>(cx) * (cell_size_.x + spacing_.x);
    const float cell_top = top - static_cast<float>(cy) * (cell_size_.y + spacing_.y);
    Object& child = *children[static_cast<std::size_t>(i)];
    auto* rt = child.get_component<RectTransform>();
    const glm::vec2 pivot = rt->pivot();
    // The position is set at the pivot, not the cell corner: a pivot of (0.5, 0.5) in a 100-unit
    // cell lies 50 right of its left edge and 50 below its top.
    const glm::vec2 pivot_point{cell_left + pivot.x * cell_size_.x,
                                cell_top - (1.0f - pivot.y) * cell_size_.y};
    // Both anchors go to the parent's upper-left corner, the same corner as anchor_point, so the
    // offset written below is measured from it.
    rt->set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt->set_size_delta(cell_size_);
    rt->set_anchored_position(pivot_point - anchor_point);
    const glm::vec3 p = child.transform().local_position();
    child.transform().set_local_position({0.0f, 0.0f, p.z});  // the grid owns the position
  }
}

// Parents must be laid out first, because a nested grid reads its own frame, which depends on the
// cell its parent gave it. Hidden grids and scroll views are skipped.
void apply_layout(Object& root) {
  root.visit([](Object& o) {
    if (auto* grid = o.get_component<GridLayout>(); grid && o.shown()) grid->apply();
  });
  root.visit([](Object& o) {
    if (auto* scroll = o.get_component<ScrollRect>(); scroll && o.shown()) scroll->sync();
  });
}

}  // namespace engine::ui
