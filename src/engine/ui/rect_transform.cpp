// Anchor/pivot layout of rectangles and the world-rectangle queries.
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/props.h"

namespace engine::ui {

void RectTransform::configure(const nlohmann::json& settings) {
  Props p(settings);
  glm::vec2 anchor{0.5f};
  if (p.has("anchor") && (p.has("anchor_min") || p.has("anchor_max")))
    Props::fail("anchor", "give either \"anchor\" or \"anchor_min\"/\"anchor_max\", not both");
  if (p.has("anchor")) {
    p.read("anchor", anchor);
    anchor_min_ = anchor_max_ = anchor;
  }
  p.read("anchor_min", anchor_min_);
  p.read("anchor_max", anchor_max_);
  p.read("pivot", pivot_);
  p.read("position", anchored_position_);
  p.read("size", size_delta_);
  p.finish();
}

Rect RectTransform::local_rect(const Rect& parent) const {
  // Example: in a 720-wide parent at 0 with both anchors at 0.5, the anchored area is the single
  // point 360. A size delta of 100 gives width 100, and pivot 0.5 puts the left edge at 360 - 50 =
  // 310. With anchors 0 and 1 and a delta of -20, the width is 700, from 10 to 710.
  const glm::vec2 area_min = parent.min() + parent.size() * anchor_min_;
  const glm::vec2 area_max = parent.min() + parent.size() * anchor_max_;
  const glm::vec2 size = (area_max - area_min) + size_delta_;
  const glm::vec2 pivot_point = area_min + (area_max - area_min) * pivot_ + anchored_position_;
  const glm::vec2 min = pivot_point - size * pivot_;
  return {min.x, min.y, size.x, size.y};
}

void RectTransform::set_size(glm::vec2 size, glm::vec2 parent_size) {
  // Inverse of the size step in local_rect(): the span of the anchors is taken off, leaving the
  // delta.
  size_delta_ = size - parent_size * (anchor_max_ - anchor_min_);
}

Rect Frame::canvas_rect() const {
  const glm::vec2 a = to_canvas(rect.min());
  const glm::vec2 b = to_canvas(rect.max());
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  const glm::vec2 lo = glm::min(a, b);
  const glm::vec2 hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Canvas* canvas_of(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (auto* c = o->get_component<Canvas>()) return c;
  return nullptr;
}

bool is_root_canvas(const Object& object) {
  if (!object.get_component<Canvas>()) return false;
  // A Canvas below another Canvas is not a root; child_frame() lays it out like an ordinary child.
  for (const Object* o = object.parent(); o; o = o->parent())
    if (o->get_component<Canvas>()) return false;
  return true;
}

Frame canvas_frame(const Object& object) {
  const Canvas* canvas = object.get_component<Canvas>();
  const glm::vec2 size = canvas ? canvas->size() : kReferenceCanvasSize;
  return Frame{{0, 0, size.x, size.y}, glm::vec2(1.0f), glm::vec2(0.0f)};
}

Frame child_frame(const Frame& parent, const Object& child) {
  // A root canvas starts fresh coordinates and takes nothing from its parent's frame.
  if (is_root_canvas(child)) return canvas_frame(child);
  const glm::vec3 lp = child.transform().local_position();
  const glm::vec3 ls = child.transform().local_scale();
  const glm::vec2 move{lp.x, lp.y};
  const glm::vec2 scale{ls.x, ls.y};
  Rect r = parent.rect;
  glm::vec2 pivot{0.5f};
  if (const auto* rt = child.get_component<RectTransform>()) {
    r = rt->local_rect(parent.rect);
    pivot = rt->pivot();
  }
  r.x += move.x;
  r.y += move.y;
  const glm::vec2 pivot_point = r.min() + r.size() * pivot;
  // canvas = parent.offset + parent.scale * (pivot_point + (x - pivot_point) * scale)
  Frame f;
  // Kept unscaled, because children are laid out against it in these units; the scale travels
  // separately.
  f.rect = r;
  f.scale = parent.scale * scale;
  // This is the part of the formula above that does not depend on x. With a pivot point of 360,
  // scale 0.5 and a parent of scale 1 and offset 0 it is 180, so 310 to 410 maps to 335 to 385,
  // still centred on 360.
  f.offset = parent.offset + parent.scale * pivot_point * (glm::vec2(1.0f) - scale);
  return f;
}

Frame frame_of(const Object& object) {
  const Object* parent = object.parent();
  if (!parent || is_root_canvas(object)) return canvas_frame(object);
  return child_frame(frame_of(*parent), object);
}

Rect world_rect(const Object& object) { return frame_of(object).canvas_rect(); }

Rect parent_rect(const Object& object) {
  return object.parent() ? world_rect(*object.parent()) : canvas_frame(object).canvas_rect();
}

void set_rect_size(Object& object, glm::vec2 size) {
  auto* rt = object.get_component<RectTransform>();
  if (!rt) return;
  // Uses the parent's rectangle before scaling, not world_rect(), because local_rect() applies the
  // anchors to that same rectangle.
  const glm::vec2 parent_size =
      object.parent() ? frame_of(*object.parent()).rect.size() : kReferenceCanvasSize;
  rt->set_size(size, parent_size);
}

}  // namespace engine::ui
