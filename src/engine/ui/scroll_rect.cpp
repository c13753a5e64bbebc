// Scroll views: moving the content inside the viewport, clamping, normalized positions and
// the linked scroll bars.
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/frame.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/props.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace engine::ui {

namespace {

// How far the content may move on one axis, as offsets from where it is.
struct Range {
  float lo, hi;
};

// Offsets that keep [content_min, content_min + content_len] covering the viewport axis.
Range allowed(float content_min, float content_len, float view_min, float view_len) {
  // Content that fits may not move at all. Otherwise lo and hi differ by content_len - view_len,
  // which keeps lo below hi as std::clamp requires. Example: content from -50 to 250 in a viewport
  // from 0 to 100 may move by 100 - 250 = -150 up to 0 + 50 = 50.
  if (content_len <= view_len) return {0, 0};
  return {(view_min + view_len) - (content_min + content_len), view_min - content_min};
}

}  // namespace

void ScrollRect::configure(const nlohmann::json& settings) {
  Props p(settings);
  p.read("content", content_path_);
  if (content_path_.empty()) Props::fail("content", "a scroll view needs its content's relative path");
  p.read("viewport", viewport_path_);
  p.read("horizontal", horizontal_);
  p.read("vertical", vertical_);
  p.read("horizontal_scrollbar", horizontal_bar_path_);
  p.read("vertical_scrollbar", vertical_bar_path_);
  p.read("scroll_sensitivity", scroll_sensitivity_);
  p.finish();
}

std::vector<Binding>* ScrollRect::event(std::string_view name) {
  return name == "on_value_changed" ? &on_value_changed_ : nullptr;
}

std::vector<std::string_view> ScrollRect::event_names() const { return {"on_value_changed"}; }

std::string ScrollRect::check_links() const {
  // Returns the first problem found, or an empty text when there is none. configure() checks only
  // that a content path is given; whether the objects exist is looked up here.
  if (content_path_.empty()) return "scroll_rect.content: missing";
  if (!content()) return "scroll_rect.content: no child \"" + content_path_ + "\"";
  if (!viewport_path_.empty() && !viewport())
    return "scroll_rect.viewport: no child \"" + viewport_path_ + "\"";
  for (const auto* path : {&horizontal_bar_path_, &vertical_bar_path_}) {
    if (path->empty()) continue;
    const Object* o = object().find_child(*path);
    // Compares addresses, not text, so the message names the right property even when both paths
    // are equal.
    const char* key = path == &horizontal_bar_path_ ? "horizontal_scrollbar" : "vertical_scrollbar";
    if (!o) return std::string("scroll_rect.") + key + ": no child \"" + *path + "\"";
    if (!o->get_component<Scrollbar>())
      return std::string("scroll_rect.") + key + ": \"" + *path + "\" has no scrollbar";
  }
  return {};
}

Object* ScrollRect::content() const {
  return content_path_.empty() ? nullptr : object().find_child(content_path_);
}

Object* ScrollRect::viewport() const {
  return viewport_path_.empty() ? &object() : object().find_child(viewport_path_);
}

Rect ScrollRect::viewport_rect() const {
  const Object* v = viewport();
  // A viewport path that finds no object falls back to the scroll view's own rectangle.
  return v ? world_rect(*v) : world_rect(object());
}

Rect ScrollRect::content_rect() const {
  const Object* c = content();
  return c ? world_rect(*c) : Rect{};
}

Scrollbar* ScrollRect::bar(const std::string& path) const {
  if (path.empty()) return nullptr;
  Object* o = object().find_child(path);
  return o ? o->get_component<Scrollbar>() : nullptr;
}

void ScrollRect::link_scrollbars() {
  if (Scrollbar* h = bar(horizontal_bar_path_)) h->link(this);
  if (Scrollbar* v = bar(vertical_bar_path_)) v->link(this);
}

glm::vec2 ScrollRect::normalized_position() const {
  const Rect c = content_rect();
  const Rect v = viewport_rect();
  const glm::vec2 hidden = c.size() - v.size();
  // An axis whose content fits reads 0, which also avoids a division by zero. Content at -50 and
  // 300 long, in a viewport at 0 and 100 long, reads 50 / 200 = 0.25.
  glm::vec2 n{0.0f};
  if (hidden.x > 0) n.x = (v.x - c.x) / hidden.x;
  if (hidden.y > 0) n.y = (v.y - c.y) / hidden.y;
  return glm::clamp(n, glm::vec2(0.0f), glm::vec2(1.0f));
}

void ScrollRect::move_content(glm::vec2 delta) {
  Object* c = content();
  if (!c || (delta.x == 0 && delta.y == 0)) return;
  // delta is in canvas units, while a position gets multiplied by the scale of the parent's frame,
  // so that scale is divided out: 30 canvas units under scale 0.5 need 60. An axis scaled to 0 is
  // not moved.
  const glm::vec2 parent_scale = c->parent() ? frame_of(*c->parent()).scale : glm::vec2(1.0f);
  glm::vec2 units{parent_scale.x != 0 ? delta.x / parent_scale.x : 0,
                  parent_scale.y != 0 ? delta.y / parent_scale.y : 0};
  if (auto* rt = c->get_component<RectTransform>()) {
    rt->set_anchored_position(rt->anchored_position() + units);
  } else {
    const glm::vec3 p = c->transform().local_position();
    c->transform().set_local_position({p.x + units.x, p.y + units.y, p.z});
  }
}

void ScrollRect::set_normalized_position(glm::vec2 position) {
  Object* c = content();
  if (!c) return;
  // Comes before the rectangles are measured, so that a size set by the layout is counted.
  apply_layout(*c);
  position = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
  const Rect cr = content_rect();
  const Rect vr = viewport_rect();
  const glm::vec2 hidden = cr.size() - vr.size();
  glm::vec2 delta{0.0f};
  // Solves normalized_position() for the content's edge, then subtracts where that edge is now.
  // For position 0.25 with 200 hidden and the viewport at 0, the edge goes to -50.
  if (hidden.x > 0) delta.x = (vr.x - position.x * hidden.x) - cr.x;
  if (hidden.y > 0) delta.y = (vr.y - position.y * hidden.y) - cr.y;
  move_content(delta);
  changed();
}

void ScrollRect::set_horizontal_normalized_position(float x) {
  set_normalized_position({x, normalized_position().y});
}

void ScrollRect::set_vertical_normalized_position(float y) {
  set_normalized_position({normalized_position().x, y});
}

void ScrollRect::drag_by(glm::vec2 delta) {
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  const Rect cr = content_rect();
  const Rect vr = viewport_rect();
  const Range rx = allowed(cr.x, cr.width, vr.x, vr.width);
  const Range ry = allowed(cr.y, cr.height, vr.y, vr.height);
  // A drag past the edge stops at the edge, and one that moves nothing sends no event.
  const glm::vec2 d{std::clamp(delta.x, rx.lo, rx.hi), std::clamp(delta.y, ry.lo, ry.hi)};
  if (d.x == 0 && d.y == 0) return;
  move_content(d);
  changed();
}

void ScrollRect::scroll(float steps) {
  // Vertical wins when both axes are on. With a positive sensitivity, positive steps lower y and
  // so raise the vertical normalized position; on the horizontal axis they raise x and so lower
  // it.
  if (vertical_)
    drag_by({0, -steps * scroll_sensitivity_});
  else if (horizontal_)
    drag_by({steps * scroll_sensitivity_, 0});
}

void ScrollRect::clamp() {
  const Rect cr = content_rect();
  const Rect vr = viewport_rect();
  const Range rx = allowed(cr.x, cr.width, vr.x, vr.width);
  const Range ry = allowed(cr.y, cr.height, vr.y, vr.height);
  // Clamping 0 gives the smallest move that brings the content back: for a range of -220 to -20 it
  // is -20, and for a range that includes 0 it is nothing.
  move_content({std::clamp(0.0f, rx.lo, rx.hi), std::clamp(0.0f, ry.lo, ry.hi)});
}

void ScrollRect::push_to_scrollbars() {
  const glm::vec2 n = normalized_position();
  // The handle is the shown share of the content: the whole track when everything fits.
  const Rect c = content_rect();
  const Rect v = viewport_rect();
  auto shown = [](float view, float content) { return content > view ? view / content : 1.0f; };
  if (Scrollbar* h = bar(horizontal_bar_path_)) {
    h->link(this);
    h->set_size(shown(v.width, c.width));
    h->set_value_without_notify(n.x);
  }
  if (Scrollbar* vb = bar(vertical_bar_path_)) {
    vb->link(this);
    vb->set_size(shown(v.height, c.height));
    vb->set_value_without_notify(n.y);
  }
}

void ScrollRect::changed() {
  // The bars come first, so a listener that reads them finds the new position.
  push_to_scrollbars();
  invoke_all(on_value_changed_);
}

void ScrollRect::sync() {
  if (!content()) return;
  const glm::vec2 before = normalized_position();
  // Does not go through changed(), which would call the listeners unconditionally; here they are
  // called only if the position reads differently after the clamp.
  clamp();
  push_to_scrollbars();
  if (normalized_position() != before) invoke_all(on_value_changed_);
}

void ScrollRect::scrollbar_changed(const Scrollbar& bar_changed, float value) {
  // Moving the content updates the bars and calls the listeners, either of which may lead back
  // here; the flag ends that loop.
  if (syncing_) return;
  syncing_ = true;
  if (&bar_changed == bar(horizontal_bar_path_))
    set_horizontal_normalized_position(value);
  else if (&bar_changed == bar(vertical_bar_path_))
    set_vertical_normalized_position(value);
  syncing_ = false;
}

}  // namespace engine::ui
