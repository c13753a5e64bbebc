// Drop-downs: options, the chosen value, its caption, and the open option list.
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/props.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

void Dropdown::configure(const nlohmann::json& settings) {
  Props p(settings);
  p.read("options", options_);
  p.read("value", value_);
  // Needs the options read first. Three options allow values 0 to 2; an empty list allows only 0.
  const int last = std::max(0, static_cast<int>(options_.size()) - 1);
  if (value_ < 0 || value_ > last)
    Props::fail("value", "must be an option index from 0 to " + std::to_string(last));
  p.read("caption", caption_path_);
  p.read("item_height", item_height_);
  if (item_height_ < 0) Props::fail("item_height", "must be 0 or more");
  p.read("interactable", interactable_);
  p.finish();
}

std::vector<Binding>* Dropdown::event(std::string_view name) {
  return name == "on_value_changed" ? &on_value_changed_ : nullptr;
}

std::vector<std::string_view> Dropdown::event_names() const { return {"on_value_changed"}; }

std::string Dropdown::check_links() const {
  // An empty path means a drop-down without a caption, which refresh_caption accepts as well.
  if (caption_path_.empty()) return {};
  const Object* caption = object().find_child(caption_path_);
  if (!caption) return "dropdown.caption: no child \"" + caption_path_ + "\"";
  if (!caption->get_component<Text>()) return "dropdown.caption: child \"" + caption_path_ + "\" has no text";
  return {};
}

void Dropdown::set_options(std::vector<std::string> options) {
  options_ = std::move(options);
  // Going from five options with value 4 to two options gives value 1. on_value_changed is not
  // reported for this.
  value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
  refresh_caption();
}

void Dropdown::set_value_without_notify(int value) {
  value_ = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  refresh_caption();
}

void Dropdown::set_value(int value) {
  const int before = value_;
  set_value_without_notify(value);
  // Compared after clamping: with three options and value 2, asking for 9 gives 2 again and
  // reports nothing.
  if (value_ != before) invoke_all(on_value_changed_, Arg{value_});
}

std::string Dropdown::caption_text() const {
  if (options_.empty()) return {};
  return options_[static_cast<std::size_t>(value_)];
}

void Dropdown::refresh_caption() {
  // Options may be set before the component is attached; on_enable then fills in the caption.
  if (!attached() || caption_path_.empty()) return;
  if (Object* caption = object().find_child(caption_path_))
    if (auto* text = caption->get_component<Text>()) text->set_text(caption_text());
}

float Dropdown::item_height() const {
  if (item_height_ > 0) return item_height_;
  const float own = world_rect(object()).height;
  // The fallback keeps the height above zero, as option_at divides by it.
  return own > 0 ? own : 40.0f;
}

Rect Dropdown::list_rect() const {
  const Rect own = world_rect(object());
  // Twenty options of height 40 would need 800 units and are cut to 600; the rest is reached by
  // scrolling.
  const float height = std::min(static_cast<float>(options_.size()) * item_height(), kMaxListHeight);
  Rect below{own.x, own.y - height, own.width, height};
  if (below.y >= 0) return below;
  const Canvas* canvas = canvas_of(object());
  const float canvas_top = canvas ? canvas->size().y : kReferenceCanvasSize.y;
  const float room_above = canvas_top - own.top();
  // Opens upward only if there is more room there. On a canvas 1280 high, a drop-down from y 200
  // to 240 with a 300-unit list would reach y -100 below, so the list takes 240 to 540.
  if (room_above > own.y) return Rect{own.x, own.top(), own.width, height};
  return below;
}

Rect Dropdown::option_rect(int index) const {
  const Rect list = list_rect();
  const float h = item_height();
  // Scrolling moves options up. With the list top at 600, height 40 and scroll 60, option 2 has
  // its top at 600 - 80 + 60 = 580.
  const float top = list.top() - static_cast<float>(index) * h + list_scroll_;
  return {list.x, top - h, list.width, h};
}

int Dropdown::option_at(glm::vec2 p) const {
  const Rect list = list_rect();
  if (!list.contains(p)) return -1;
  // The inverse of option_rect: in that same list a point at y 570 gives (600 + 60 - 570) / 40 =
  // 2.25, so option 2.
  const int index = static_cast<int>(std::floor((list.top() + list_scroll_ - p.y) / item_height()));
  return index >= 0 && index < static_cast<int>(options_.size()) ? index : -1;
}

void Dropdown::scroll_list(float delta) {
  const float total = static_cast<float>(options_.size()) * item_height();
  // Zero when all options fit, which pins the list at the top.
  const float max_scroll = std::max(0.0f, total - list_rect().height);
  list_scroll_ = std::clamp(list_scroll_ + delta, 0.0f, max_scroll);
}

void Dropdown::open_list() {
  if (!interactable_ || options_.empty()) return;
  expanded_ = true;
  const float h = item_height();
  // Must be cleared first because scroll_list adds to it. For value 10 of 20 options of height 40,
  // the scroll is 400 - 280 = 120; for value 2 it would be negative and is clamped to 0.
  list_scroll_ = 0;
  // Starts with the chosen option in the middle of the list where the list is long.
  scroll_list(static_cast<float>(value_) * h - (list_rect().height - h) / 2);
}

}  // namespace engine::ui
