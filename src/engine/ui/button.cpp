// Buttons: press, release and click events, and the state a renderer shows.
#include "engine/ui/button.h"

#include "engine/ui/props.h"

namespace engine::ui {

void Button::configure(const nlohmann::json& settings) {
  Props p(settings);
  p.read("interactable", interactable_);
  p.finish();
}

std::vector<Binding>* Button::event(std::string_view name) {
  if (name == "on_click") return &on_click_;
  if (name == "on_press") return &on_press_;
  if (name == "on_release") return &on_release_;
  return nullptr;
}

std::vector<std::string_view> Button::event_names() const { return {"on_click", "on_press", "on_release"}; }

Button::State Button::state() const {
  if (!interactable_) return State::Disabled;
  return held_ && over_ ? State::Pressed : State::Normal;
}

void Button::pointer_down() {
  if (!interactable_ || held_) return;
  held_ = true;
  over_ = true;
  invoke_all(on_press_);
}

void Button::pointer_up(bool inside) {
  if (!held_) return;
  held_ = false;
  over_ = false;
  // The click is decided before the release runs: the release may disable the button.
  const bool clicks = inside && interactable_;
  invoke_all(on_release_);
  if (clicks) invoke_all(on_click_);
}

}  // namespace engine::ui
