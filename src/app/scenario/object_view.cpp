// Reading objects for expectations and the dump.
#include "app/scenario/object_view.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "state/variable_access.h"

namespace app::scenario {

namespace {

// Colours in the dump are rounded to 4 decimals so that 0.196f prints as 0.196.
double rounded(float value) { return std::round(static_cast<double>(value) * 10000.0) / 10000.0; }

// The array order is red, green, blue, alpha.
nlohmann::json color_json(const engine::ui::Color& c) {
  return nlohmann::json::array({rounded(c.r), rounded(c.g), rounded(c.b), rounded(c.a)});
}

// The first component found decides: an object with both an Image and a Text reports the image's
// colour. With none of the three the result is empty, and the dump leaves the key out.
std::optional<engine::ui::Color> color_of(const engine::Object& o) {
  if (auto* image = o.get_component<engine::ui::Image>()) return image->color();
  if (auto* text = o.get_component<engine::ui::Text>()) return text->color();
  if (auto* field = o.get_component<engine::ui::InputField>()) return field->color();
  return std::nullopt;
}

// A float as the JSON number of its shortest text (0.1f prints as 0.1, not 0.10000000149).
double json_number(float value) {
  // The shortest text of a float takes about 15 characters at most, as in -1.1754944e-38, so 32 is
  // ample. to_chars writes no terminating zero, which is why from_chars is given result.ptr as the
  // end.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  double out = 0;
  std::from_chars(buffer, result.ptr, out);
  return out;
}

// The visitor dump_variables applies to each variable. Separate overloads keep the JSON type
// apart, so a bool prints as true or false and not as 1 or 0.
struct ValueToJson {
  nlohmann::ordered_json operator()(int v) const { return v; }
  nlohmann::ordered_json operator()(float v) const { return json_number(v); }
  nlohmann::ordered_json operator()(bool v) const { return v; }
  // An unset string prints as null, which keeps it distinct from an empty one, printed as "".
  nlohmann::ordered_json operator()(const std::optional<std::string>& v) const {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
  }
  nlohmann::ordered_json operator()(const std::vector<std::string>& v) const { return v; }
  // Each element goes through json_number to get its short form. Starting from an explicit array
  // makes an empty vector print as [] and not null.
  nlohmann::ordered_json operator()(const std::vector<float>& v) const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (float f : v) out.push_back(json_number(f));
    return out;
  }
  // Only the number of rows is printed, not their contents.
  nlohmann::ordered_json operator()(const game::RowCount& v) const { return v.rows; }
};

}  // namespace

// An empty result means the object has none of these controls, which differs from false, a control
// that is switched off.
std::optional<bool> interactable_of(const engine::Object& o) {
  if (auto* button = o.get_component<engine::ui::Button>()) return button->interactable();
  if (auto* field = o.get_component<engine::ui::InputField>()) return field->interactable();
  if (auto* dropdown = o.get_component<engine::ui::Dropdown>()) return dropdown->interactable();
  return std::nullopt;
}

std::optional<std::string> sprite_of(const engine::Object& o) {
  if (auto* image = o.get_component<engine::ui::Image>()) return image->sprite();
  return std::nullopt;
}

// A Text comes first, then what an input field holds, then the caption of a dropdown.
std::optional<std::string> text_of(const engine::Object& o) {
  if (auto* text = o.get_component<engine::ui::Text>()) return text->text();
  if (auto* field = o.get_component<engine::ui::InputField>()) return field->text();
  if (auto* dropdown = o.get_component<engine::ui::Dropdown>()) return dropdown->caption_text();
  return std::nullopt;
}

// Walks from the object towards the root and stops at the first one that is itself hidden. If both
// the parent "A/B" and the grandparent "A" are hidden, the answer is "hidden (A/B is hidden)",
// naming the nearest.
std::string visibility_of(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->parent())
    if (!o->shown_self()) return o == &object ? "hidden" : "hidden (" + o->path() + " is hidden)";
  return "shown";
}

// Writes one JSON object per line. ordered_json keeps the keys in the order they are set here, and
// keys that do not apply to an object are left out.
void dump_objects(const engine::SceneManager& scenes, std::ostream& out) {
  scenes.visit([&](engine::Object& o) {
    nlohmann::ordered_json line;
    line["path"] = o.path();
    line["shown"] = o.shown();
    // Created as an array, so an object without components prints [] and not null.
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : o.components()) components.push_back(std::string(c->type_name()));
    line["components"] = std::move(components);
    if (auto text = text_of(o)) line["text"] = *text;
    if (auto* image = o.get_component<engine::ui::Image>()) {
      line["sprite"] = image->sprite();
      line["fill"] = rounded(image->fill_amount());
    }
    if (auto color = color_of(o)) line["color"] = color_json(*color);
    if (auto interactable = interactable_of(o)) line["interactable"] = *interactable;
    // An indent of -1 keeps the object on one line. The replace handler swaps invalid UTF-8 for
    // U+FFFD; the default handler would throw and cut the dump short.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  });
}

// All variables go into a single line of the form {"vars": {...}}, in the order variable_values()
// yields them. The "vars" key tells this line from the object lines, which begin with "path".
void dump_variables(std::ostream& out) {
  nlohmann::ordered_json vars = nlohmann::ordered_json::object();
  for (const auto& [name, value] : game::variable_values())
    vars[std::string(name)] = std::visit(ValueToJson{}, value);
  nlohmann::ordered_json line;
  line["vars"] = std::move(vars);
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace app::scenario
