// A scroll view: a content object moved inside a viewport by dragging or the wheel, clamped
// so that the content never leaves the viewport uncovered. The normalized position is 0..1 on
// each axis (x: 0 shows the content's left edge, 1 its right edge; y: 0 its bottom, 1 its top).
// Linked scroll bars show the position and move it. Everything under the viewport is clipped
// to the viewport rectangle, for drawing and for the pointer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/binding.h"
#include "engine/ui/geometry.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Scrollbar;

class ScrollRect : public Widget {
 public:
  std::string_view type_name() const override { return "ScrollRect"; }
  // Properties: content (relative path, required), viewport (relative path; "" = this
  // object), horizontal, vertical (bools), horizontal_scrollbar, vertical_scrollbar (relative
  // paths), scroll_sensitivity (canvas units per wheel step). Events: on_value_changed.
  void configure(const nlohmann::json& settings) override;
  std::vector<Binding>* event(std::string_view name) override;
  std::vector<std::string_view> event_names() const override;
  std::string check_links() const override;
  void awake() override { link_scrollbars(); }

  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  Object* content() const;
  Object* viewport() const;
  Rect viewport_rect() const;
  Rect content_rect() const;

  glm::vec2 normalized_position() const;
  // Lays out the content first, so a list built in this frame scrolls right away.
  void set_normalized_position(glm::vec2 position);
  void set_horizontal_normalized_position(float x);
  void set_vertical_normalized_position(float y);
  // Moves the content by `delta` canvas units (a drag), clamped.
  void drag_by(glm::vec2 delta);
  // Wheel steps (positive = up/left).
  void scroll(float steps);

  // Clamps the content into range and updates the linked scroll bars (each layout pass).
  void sync();

 private:
  friend class Scrollbar;  // reports its value changes
  // A linked scroll bar changed its value.
  void scrollbar_changed(const Scrollbar& bar, float value);

  void move_content(glm::vec2 delta);
  void clamp();
  void push_to_scrollbars();
  Scrollbar* bar(const std::string& path) const;
  void link_scrollbars();
  void changed();

  std::string content_path_;
  std::string viewport_path_;
  std::string horizontal_bar_path_;
  std::string vertical_bar_path_;
  bool horizontal_ = true;
  bool vertical_ = true;
  float scroll_sensitivity_ = 40.0f;  // canvas units per wheel step
  bool syncing_ = false;
  std::vector<Binding> on_value_changed_;
};

}  // namespace engine::ui
