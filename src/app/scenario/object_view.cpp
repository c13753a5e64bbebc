// Reading objects for expectations and the dump.
#include "app/scenario/object_view.h"

#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace app::scenario {

namespace {

// Colours in the dump are rounded to 4 decimals so that 0.196f prints as 0.196.
double rounded(float value) { return std::round(static_cast<double>(value) * 10000.0) / 10000.0; }

nlohmann::json color_json(const engine::ui::Color& c) {
  return nlohmann::json::array({rounded(c.r), rounded(c.g), rounded(c.b), rounded(c.a)});
}

std::optional<engine::ui::Color> color_of(const engine::Object& o) {
  if (auto* image = o.get_component<engine::ui::Image>()) return image->color();
  if (auto* text = o.get_component<engine::ui::Text>()) return text->color();
  if (auto* field = o.get_component<engine::ui::InputField>()) return field->color();
  return std::nullopt;
}

std::optional<bool> interactable_of(const engine::Object& o) {
  if (auto* button = o.get_component<engine::ui::Button>()) return button->interactable();
  if (auto* field = o.get_component<engine::ui::InputField>()) return field->interactable();
  if (auto* dropdown = o.get_component<engine::ui::Dropdown>()) return dropdown->interactable();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> text_of(const engine::Object& o) {
  if (auto* text = o.get_component<engine::ui::Text>()) return text->text();
  if (auto* field = o.get_component<engine::ui::InputField>()) return field->text();
  if (auto* dropdown = o.get_component<engine::ui::Dropdown>()) return dropdown->caption_text();
  return std::nullopt;
}

std::string visibility_of(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->parent())
    if (!o->shown_self()) return o == &object ? "hidden" : "hidden (" + o->path() + " is hidden)";
  return "shown";
}

void dump_objects(const engine::SceneManager& scenes, std::ostream& out) {
  scenes.visit([&](engine::Object& o) {
    nlohmann::ordered_json line;
    line["path"] = o.path();
    line["shown"] = o.shown();
    if (auto text = text_of(o)) line["text"] = *text;
    if (auto* image = o.get_component<engine::ui::Image>()) {
      line["sprite"] = image->sprite();
      line["fill"] = rounded(image->fill_amount());
    }
    if (auto color = color_of(o)) line["color"] = color_json(*color);
    if (auto interactable = interactable_of(o)) line["interactable"] = *interactable;
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  });
}

}  // namespace app::scenario
