// The event system: turns the frame's window-pixel pointer events into presses, releases,
// clicks and drags on the top-most shown control under the pointer; keeps the selected
// control (the one last pressed, if selectable and interactable) and feeds typed text and
// edit keys to a selected input field. Primary pointer (id 0) only. Part of the frame as a
// FrameSystem: events in the input step; layout after the per-frame updates.
//
// A press goes to the nearest control at or above the hit object: a button, input field,
// drop-down or scroll bar. A non-interactable control swallows the press. Moving the pointer
// more than kDragThresholdPx from the press starts a drag on the nearest scroll view or scroll
// bar at or above the hit object; a button press is then cancelled (released, no click).
#pragma once

#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class Dropdown;

class EventSystem : public FrameSystem {
 public:
  static constexpr float kDragThresholdPx = 10.0f;  // window pixels

  // Joins `engine`'s frame; leaves it when destroyed. Frame systems run in the order they
  // were added, so make it after the backend that fills the frame's Input; it must not
  // outlive the engine. One per engine.
  explicit EventSystem(Engine& engine);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of `engine`, if it has one.
  static EventSystem* of(const Engine& engine);

  // The window and camera viewport the UI is shown in; canvases are refitted to it.
  void set_screen(const Screen& screen);
  const Screen& screen() const { return screen_; }

  // The selected control (nullptr when none or when it has been destroyed).
  Object* selected() const;
  // Selects `control` (nullptr clears); a selected input field that loses the selection ends
  // its edit, a newly selected one begins editing.
  void set_selected(Object* control);
  // Whether the primary pointer went down in this frame (between frames: in the last one). A
  // scripted click between frames counts for the next frame.
  bool pointer_pressed_this_frame() const { return pressed_this_frame_; }
  // Whether the pointer is held down, and whether it is dragging.
  bool pointer_held() const { return press_.has_value(); }
  bool dragging() const { return press_ && press_->dragging; }
  // The open drop-down list, drawn above everything (nullptr when none).
  Dropdown* open_dropdown() const;

  // The top-most hit target under a window-pixel point, or nullptr.
  Object* object_at(glm::vec2 window_px) const;

  // Records a scripted press on `control` (click()): selects it and counts as a press in the
  // current frame (or the next one, between frames).
  void note_scripted_press(Object& control);

  // FrameSystem.
  void on_input(Input& input) override;
  void on_after_update() override;

 private:
  struct Tracked {
    Object* object = nullptr;
    std::weak_ptr<void> alive;  // a component of the object
    Object* get() const { return alive.expired() ? nullptr : object; }
  };
  struct Press {
    glm::vec2 start_px;
    glm::vec2 last_px;
    Tracked control;  // press handler (button, input field, drop-down, scroll bar)
    Tracked drag;     // drag handler (scroll view or scroll bar)
    bool dragging = false;
    bool on_dropdown_list = false;
  };

  void fit_canvases();
  void pointer_down(glm::vec2 px);
  void pointer_move(glm::vec2 px);
  void pointer_up(glm::vec2 px);
  void pointer_scroll(glm::vec2 px, float steps);
  void drag_dropdown_list(glm::vec2 delta_px);
  void feed_text(Input& input);
  // A window-pixel point, or a pixel movement, in the canvas units of `object`'s canvas.
  std::optional<glm::vec2> to_canvas(const Object& object, glm::vec2 px) const;
  glm::vec2 to_canvas_delta(const Object& object, glm::vec2 delta_px) const;
  static Tracked track(Object* object);

  Engine& engine_;
  Screen screen_;
  Tracked selected_;
  Tracked dropdown_;  // open drop-down
  std::optional<Press> press_;
  bool pressed_this_frame_ = false;
  bool scripted_press_pending_ = false;
};

}  // namespace engine::ui
