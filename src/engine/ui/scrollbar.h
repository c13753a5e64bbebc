// A scroll bar: a value 0..1 along its direction and a handle size 0..1. Dragging the handle
// or pressing the track changes the value; a linked scroll view follows it, and it follows the
// scroll view. "on_value_changed" is called with the value (a float) when unbound.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/binding.h"
#include "engine/ui/geometry.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class ScrollRect;

class Scrollbar : public Widget {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Operation "set_value" (a number from 0 to 1), as set_value below, for bindings and scripts.
  Scrollbar();
  std::string_view type_name() const override { return "Scrollbar"; }
  // Properties: value, size, direction ("left_to_right", "right_to_left", "bottom_to_top",
  // "top_to_bottom"), interactable. Events: on_value_changed.
  void configure(const nlohmann::json& settings) override;
  std::vector<Binding>* event(std::string_view name) override;
  std::vector<std::string_view> event_names() const override;

  float value() const { return value_; }
  // Clamped to 0..1; reports the change to the linked scroll view and the bindings.
  void set_value(float value);
  void set_value_without_notify(float value);
  float size() const { return size_; }
  void set_size(float size);  // clamped to 0..1
  Direction direction() const { return direction_; }
  bool horizontal() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  }
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  std::vector<Binding>& on_value_changed() { return on_value_changed_; }

  // The handle's rectangle in canvas units (for drawing and pressing).
  Rect handle_rect() const;
  // Moves the handle by a pointer movement of `delta` canvas units.
  void drag_by(glm::vec2 delta);
  // A press on the track outside the handle moves the value one handle size towards it.
  void press_at(glm::vec2 canvas_point);

 private:
  friend class ScrollRect;  // links itself to its bars
  // The scroll view this bar drives.
  void link(ScrollRect* scroll_rect);

  float value_ = 0;
  float size_ = 0.2f;
  Direction direction_ = Direction::LeftToRight;
  bool interactable_ = true;
  ScrollRect* linked_ = nullptr;
  std::weak_ptr<void> linked_alive_;
  std::vector<Binding> on_value_changed_;
};

bool parse_direction(std::string_view name, Scrollbar::Direction& out);

}  // namespace engine::ui
