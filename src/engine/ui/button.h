// A button: clicked when the pointer is pressed and released on it while it is interactable.
// Besides the click it reports the press and the release themselves ("on_press" when the
// pointer goes down on it, "on_release" when that pointer comes up anywhere), so a control can
// act while it is held. A release always follows a press that was reported.
#pragma once

#include <vector>

#include "engine/ui/binding.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Button : public Widget {
 public:
  enum class State { Normal, Pressed, Disabled };

  std::string_view type_name() const override { return "Button"; }
  // Properties: interactable (bool). Events: on_click, on_press, on_release.
  void configure(const nlohmann::json& settings) override;
  std::vector<Binding>* event(std::string_view name) override;
  std::vector<std::string_view> event_names() const override;

  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  std::vector<Binding>& on_click() { return on_click_; }
  std::vector<Binding>& on_press() { return on_press_; }
  std::vector<Binding>& on_release() { return on_release_; }

  // For drawing: disabled when not interactable, pressed while held with the pointer over it.
  State state() const;
  bool held() const { return held_; }

  // Pointer events (the event system calls these). pointer_down reports the press when
  // interactable; pointer_over updates whether the held pointer is over the button;
  // pointer_up reports the release of a reported press and clicks when `inside` and still
  // interactable.
  void pointer_down();
  void pointer_over(bool inside) { over_ = inside; }
  void pointer_up(bool inside);
  // Ends a press without a click (the pointer started dragging a scroll view).
  void cancel_press() { pointer_up(false); }

 private:
  bool interactable_ = true;
  bool held_ = false;
  bool over_ = false;
  std::vector<Binding> on_click_;
  std::vector<Binding> on_press_;
  std::vector<Binding> on_release_;
};

}  // namespace engine::ui
