// A drop-down: a list of option texts and the chosen one (value). Its caption, a child Text
// ("Label" unless set otherwise), shows the chosen option. Pressing it opens the option list
// below it (drawn on top of everything, scrolled when long); choosing an option closes the
// list and reports "on_value_changed" (with the new value when unbound to a fixed argument).
#pragma once

#include <string>
#include <vector>

#include "engine/ui/binding.h"
#include "engine/ui/geometry.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Dropdown : public Widget {
 public:
  // Height of the open list at most (canvas units).
  static constexpr float kMaxListHeight = 600.0f;

  std::string_view type_name() const override { return "Dropdown"; }
  // Properties: options (array of texts), value, caption (relative path, default "Label"),
  // item_height (canvas units; 0 = the drop-down's own height), interactable.
  // Events: on_value_changed.
  void configure(const nlohmann::json& settings) override;
  std::vector<Binding>* event(std::string_view name) override;
  std::vector<std::string_view> event_names() const override;
  std::string check_links() const override;
  void on_enable() override { refresh_caption(); }

  const std::vector<std::string>& options() const { return options_; }
  // Replaces the options; the value is clamped into the new range.
  void set_options(std::vector<std::string> options);
  int value() const { return value_; }
  // Chooses option `value` (clamped); reports on_value_changed when it changed.
  void set_value(int value);
  void set_value_without_notify(int value);
  // The chosen option's text ("" with no options).
  std::string caption_text() const;
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  std::vector<Binding>& on_value_changed() { return on_value_changed_; }

  // The option list (the event system and the renderer use these).
  bool expanded() const { return expanded_; }
  void open_list();
  void close_list() { expanded_ = false; }
  float item_height() const;
  // The open list's rectangle (below the drop-down, or above it when there is no room below).
  Rect list_rect() const;
  // The rectangle of option `index` in canvas units, scrolled; may lie outside list_rect.
  Rect option_rect(int index) const;
  // The option under a canvas point inside the list, or -1.
  int option_at(glm::vec2 canvas_point) const;
  float list_scroll() const { return list_scroll_; }
  // Scrolls the open list by `delta` canvas units (positive shows later options), clamped.
  void scroll_list(float delta);

 private:
  void refresh_caption();

  std::vector<std::string> options_;
  int value_ = 0;
  std::string caption_path_ = "Label";
  float item_height_ = 0;
  bool interactable_ = true;
  bool expanded_ = false;
  float list_scroll_ = 0;
  std::vector<Binding> on_value_changed_;
};

}  // namespace engine::ui
