// Scroll bars: value, handle size and direction, dragging and paging, and the link to a
// scroll view.
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/core/arg.h"
#include "engine/core/object.h"
#include "engine/ui/props.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {

// Keeps a value in 0..1 and converts between it and a handle rectangle on the track. Pointer input
// in drag_by and press_at ends in set_value, which clamps and then reports a real change to the
// linked scroll view first and the bindings second. handle_rect works from the current fields on
// each call, so no cached rectangle has to be refreshed.
bool parse_direction(std::string_view name, Scrollbar::Direction& out) {
  using D = Scrollbar::Direction;
  if (name == "left_to_right")
    out = D::LeftToRight;
  else if (name == "right_to_left")
    out = D::RightToLeft;
  else if (name == "bottom_to_top")
    out = D::BottomToTop;
  else if (name == "top_to_bottom")
    out = D::TopToBottom;
  else
    return false;
  return true;
}

Scrollbar::Scrollbar() {
  expose("set_value", [this](const Arg& value) { set_value(arg_float(value, value_)); });
}

void Scrollbar::configure(const nlohmann::json& settings) {
  Props p(settings);
  // Reads straight into the fields, so loading a value notifies neither the scroll view nor the
  // bindings.
  p.read("value", value_, 0.0f, 1.0f);
  p.read("size", size_, 0.0f, 1.0f);
  p.read_enum("direction", direction_, parse_direction,
              "left_to_right, right_to_left, bottom_to_top, top_to_bottom");
  p.read("interactable", interactable_);
  p.finish();
}

std::vector<Binding>* Scrollbar::event(std::string_view name) {
  return name == "on_value_changed" ? &on_value_changed_ : nullptr;
}

std::vector<std::string_view> Scrollbar::event_names() const { return {"on_value_changed"}; }

void Scrollbar::set_value_without_notify(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

void Scrollbar::set_value(float value) {
  const float before = value_;
  set_value_without_notify(value);
  // Compares after clamping: pushing past an end already reached reports nothing, and a listener
  // that sets the same value again cannot start a loop.
  if (value_ == before) return;
  // The raw pointer is followed only while the token from link() has not expired.
  if (linked_ && !linked_alive_.expired()) linked_->scrollbar_changed(*this, value_);
  invoke_all(on_value_changed_, Arg{value_});
}

void Scrollbar::set_size(float size) { size_ = std::clamp(size, 0.0f, 1.0f); }

void Scrollbar::link(ScrollRect* scroll_rect) {
  linked_ = scroll_rect;
  linked_alive_ = scroll_rect ? scroll_rect->alive_token() : std::weak_ptr<void>();
}

Rect Scrollbar::handle_rect() const {
  const Rect track = world_rect(object());
  Rect h = track;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  // Reversed directions measure from the other end: RightToLeft at value 0 gives 1, the right end.
  const float along = reversed ? 1.0f - value_ : value_;
  if (horizontal()) {
    h.width = track.width * size_;
    // The handle travels only the uncovered part: track 200 and size 0.25 give a handle of 50, and
    // value 0.5 puts it 75 along.
    h.x = track.x + (track.width - h.width) * along;
  } else {
    h.height = track.height * size_;
    h.y = track.y + (track.height - h.height) * along;
  }
  return h;
}

void Scrollbar::drag_by(glm::vec2 delta) {
  if (!interactable_) return;
  const Rect track = world_rect(object());
  const float free = (horizontal() ? track.width : track.height) * (1.0f - size_);
  // A handle filling the track has no room to move, and the division below would be by zero.
  if (free <= 0) return;
  float change = (horizontal() ? delta.x : delta.y) / free;
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) change = -change;
  set_value(value_ + change);
}

void Scrollbar::press_at(glm::vec2 p) {
  if (!interactable_) return;
  const Rect h = handle_rect();
  if (h.contains(p)) return;
  const float coord = horizontal() ? p.x : p.y;
  const float handle_min = horizontal() ? h.x : h.y;
  bool towards_higher = coord >= handle_min;  // beyond the handle along the axis
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom)
    towards_higher = !towards_higher;
  // set_value clamps the step, so a page near an end stops there.
  set_value(value_ + (towards_higher ? size_ : -size_));
}

}  // namespace engine::ui
