// Scene-file object reading: strict keys and types, widgets and components, bindings.
#include "engine/scenefile/reader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/props.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace engine::scenefile {

namespace {

using Json = nlohmann::json;

// Turns scene-file JSON into objects under a parent, refusing unknown keys and wrong types with an
// error that names the file and the object path. add_object() creates the named object, and
// read_object() fills it and calls add_object() again for its children; include entries go through
// add_included(), which swaps the current file name and include top for the nested read. attach()
// sets event bindings aside, since a target may be read later than the widget that names it. So
// resolve() has to run after the whole tree is read, and forget() before any subtree is dropped.
struct WidgetKind {
  std::string_view key;   // object key in the file ("scroll_rect")
  std::string_view type;  // registered name ("ScrollRect")
  std::unique_ptr<Component> (*make)();
};

// Gives each widget type a plain function of the same signature, so that its address fits the
// constexpr table below.
template <class T>
std::unique_ptr<Component> make() {
  return std::make_unique<T>();
}

// In the order they are attached to an object.
constexpr std::array<WidgetKind, 10> kWidgets{{
    {"rect", "RectTransform", make<ui::RectTransform>},
    {"canvas", "Canvas", make<ui::Canvas>},
    {"image", "Image", make<ui::Image>},
    {"text", "Text", make<ui::Text>},
    {"button", "Button", make<ui::Button>},
    {"input_field", "InputField", make<ui::InputField>},
    {"dropdown", "Dropdown", make<ui::Dropdown>},
    {"scrollbar", "Scrollbar", make<ui::Scrollbar>},
    {"scroll_rect", "ScrollRect", make<ui::ScrollRect>},
    {"grid_layout", "GridLayout", make<ui::GridLayout>},
}};

const std::set<std::string, std::less<>>& object_keys() {
  // Built once from the fixed keys plus the keys of kWidgets, so a widget added to the table is
  // accepted in files without a change here. "include" is not among them, because add_object()
  // diverts such entries before read_object() checks keys.
  static const std::set<std::string, std::less<>> keys = [] {
    std::set<std::string, std::less<>> k{"name", "shown", "keep", "transform", "components", "children"};
    for (const auto& w : kWidgets) k.emplace(w.key);
    return k;
  }();
  return keys;
}

// An empty parent path adds no slash: "" and "menu" give "menu", then "menu" and "ok" give
// "menu/ok".
std::string child_path(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

}  // namespace

Json parse_file(std::string_view text, std::string_view file, const char* key) {
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {  // syntax errors, and numbers too large to hold
    std::string what = e.what();
    // The library starts its messages with a bracketed error id; cutting after the first "] "
    // leaves only the readable part.
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    throw SceneFileError(std::string(file), "", "not valid JSON: " + what);
  }
  if (!doc.is_object()) throw SceneFileError(std::string(file), "", "the file must hold a JSON object");
  // Runs before the test for a missing key, so a misspelt key is reported by its own name; only an
  // empty object reaches the "missing" error.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != key)
      throw SceneFileError(std::string(file), "",
                           "unknown top-level key \"" + it.key() + "\" (expected \"" + key + "\")");
  if (!doc.contains(key))
    throw SceneFileError(std::string(file), "", std::string("missing top-level key \"") + key + "\"");
  return doc[key];
}

// Blames the current file_, which add_included() changes during a nested read. resolve() runs when
// that is over, so it throws with the file stored beside each binding or widget instead.
void Reader::fail(const std::string& path, const std::string& problem) const {
  throw SceneFileError(file_, path, problem);
}

Object& Reader::add_object(const Json& entry, Object& parent, const std::string& parent_path, bool* keep) {
  if (entry.is_object() && entry.contains("include")) return add_included(entry, parent, parent_path, keep);
  const std::string name = object_name(entry, parent_path);
  // The child joins the parent before it is filled, so an error leaves a half-read object there.
  // Callers therefore pass a detached holder as the outermost parent.
  Object& object = parent.add_child(name);
  read_object(entry, object, child_path(parent_path, name));
  // Has to follow read_object(), which refuses a "keep" that is not a boolean; value() would
  // otherwise throw the library's own type error without file or path.
  if (keep) *keep = entry.value("keep", false);
  return object;
}

Object& Reader::add_included(const Json& entry, Object& parent, const std::string& parent_path, bool* keep) {
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (it.key() != "include")
      fail(parent_path, "an include entry holds only \"include\", not \"" + it.key() + "\"");
  const Json& value = entry["include"];
  if (!value.is_string() || value.get<std::string>().empty())
    fail(parent_path,
         "\"include\" must be the path of a file, such as \"layers/error_layer\", got " + value.dump());
  const std::string path = value.get<std::string>();
  // includes_ holds only the includes still being read, so one file may be included twice side by
  // side but not inside itself. With a and b open, including a again reports "a -> b -> a".
  if (std::find(includes_.begin(), includes_.end(), path) != includes_.end()) {
    std::string chain;
    for (const std::string& p : includes_) chain += p + " -> ";
    fail(parent_path, "include cycle: " + chain + path);
  }
  // The include source is optional in the constructor, and calling an empty std::function would
  // throw an error that says nothing about the file.
  if (!include_source_) fail(parent_path, "include \"" + path + "\": this file cannot include others");
  std::string text;
  try {
    text = include_source_(path);
  } catch (const std::exception& e) {
    // file_ is still the including file here, so a file that cannot be read is reported at the
    // entry that asked for it.
    fail(parent_path, "include \"" + path + "\": " + e.what());
  }
  const std::string included_file = path + ".json";
  const Json object_entry = parse_file(text, included_file, "object");

  // The outer state is saved for the nested read and put back after it. An exception skips the
  // restore, so a Reader that has thrown must not be used again; both users in scenefile.cpp let
  // it go with the failed call.
  const std::string outer_file = file_;
  Object* const outer_top = include_top_;
  includes_.push_back(path);
  // Nested includes build up the whole chain, as in "layers/b.json (included by layers/a.json
  // (included by scenes/main.json))".
  file_ = included_file + " (included by " + outer_file + ")";
  // The top object of an included file needs its own "name", so it cannot itself be an include
  // entry.
  const std::string name = object_name(object_entry, parent_path);
  Object& object = parent.add_child(name);
  // Set before read_object(), because attach() copies it into each binding it collects. With
  // nested includes the innermost top object applies.
  include_top_ = &object;
  read_object(object_entry, object, child_path(parent_path, name));
  // "keep" comes from the included object, as the include entry may hold no other key.
  if (keep) *keep = object_entry.value("keep", false);
  include_top_ = outer_top;
  file_ = outer_file;
  includes_.pop_back();
  return object;
}

std::string Reader::object_name(const Json& entry, const std::string& parent_path) const {
  const std::string where = parent_path.empty() ? std::string() : parent_path;
  if (!entry.is_object()) fail(where, "an object entry must be a JSON object, got " + entry.dump());
  auto it = entry.find("name");
  if (it == entry.end()) fail(where, "an object has no \"name\"");
  if (!it->is_string()) fail(where, "\"name\" must be a text, got " + it->dump());
  const std::string name = it->get<std::string>();
  if (name.empty()) fail(where, "an object name must not be empty");
  // Paths join names with "/", so an object called "a/b" could not be told from b inside a.
  if (name.find('/') != std::string::npos)
    fail(child_path(where, name), "an object name must not contain \"/\"");
  return name;
}

void Reader::read_transform(const Json& value, Object& object, const std::string& path) const {
  if (!value.is_object()) fail(path, "\"transform\" must be an object, got " + value.dump());
  // An absent key gives nullopt, and the object's own value then stays as it is. z_default fills z
  // when only two numbers are given: scale [2, 2] becomes (2, 2, 1), while position [2, 2] becomes
  // (2, 2, 0).
  auto vec = [&](const char* key, float z_default) -> std::optional<glm::vec3> {
    auto it = value.find(key);
    if (it == value.end()) return std::nullopt;
    const Json& v = *it;
    if (!v.is_array() || (v.size() != 2 && v.size() != 3))
      fail(path, std::string("transform.") + key + ": expected [x, y] or [x, y, z], got " + v.dump());
    glm::vec3 out{0.0f, 0.0f, z_default};
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!ui::json_float(v[i], out[static_cast<int>(i)]))
        fail(path, std::string("transform.") + key + ": expected numbers, got " + v.dump());
    return out;
  };
  for (auto it = value.begin(); it != value.end(); ++it)
    if (it.key() != "position" && it.key() != "rotation" && it.key() != "scale")
      fail(path, "transform: unknown property \"" + it.key() + "\" (known: position, rotation, scale)");
  if (auto p = vec("position", 0.0f)) object.transform().set_local_position(*p);
  if (auto r = vec("rotation", 0.0f)) object.transform().set_local_euler_angles(*r);
  if (auto s = vec("scale", 1.0f)) object.transform().set_local_scale(*s);
}

std::unique_ptr<Component> Reader::create_component(const std::string& type, const std::string& path) const {
  // The registry is asked first, so a component registered under a widget's name wins in the
  // "components" list. The widget keys of an object, such as "image", bypass this method and use
  // kWidgets directly.
  if (registry_.contains(type)) {
    try {
      return registry_.create(type);
    } catch (const std::exception& e) {
      fail(path, "component \"" + type + "\" could not be made: " + e.what());
    }
  }
  for (const auto& w : kWidgets)
    if (w.type == type) return w.make();
  // fail() is [[noreturn]], so no return value is needed after it.
  fail(path, "unknown component \"" + type + "\"");
}

ui::Binding Reader::read_binding(const Json& value, const std::string& path, const std::string& where) const {
  if (!value.is_object()) fail(path, where + ": a binding must be an object, got " + value.dump());
  ui::Binding b;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    if (key == "target" || key == "component" || key == "operation") {
      if (!v.is_string()) fail(path, where + "." + key + ": expected a text, got " + v.dump());
      (key == "target"      ? b.target_path
       : key == "component" ? b.component
                            : b.operation) = v.get<std::string>();
    } else if (key == "arg") {
      if (v.is_boolean()) {
        // The JSON form picks the type that arg holds: true gives a bool, 3 an int, 3.0 a float
        // and "3" a text. Integers are tested before json_float() so that 3 does not end up as a
        // float.
        b.arg = v.get<bool>();
      } else if (v.is_number_integer()) {
        // Compared as a double, which holds both int limits exactly: 2147483647 passes and
        // 2147483648 fails. Reading a long long first would let a huge unsigned number wrap, so
        // that 18446744073709551615 would pass as -1.
        const double n = v.get<double>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
          fail(path, where + ".arg: " + v.dump() + " is too large for an int");
        b.arg = static_cast<int>(v.get<long long>());
      } else if (float f = 0; ui::json_float(v, f)) {
        b.arg = f;
      } else if (v.is_string()) {
        b.arg = v.get<std::string>();
      } else {
        fail(path, where + ".arg: expected an int, a bool, a number or a text, got " + v.dump());
      }
    } else {
      fail(path,
           where + ": unknown binding property \"" + key + "\" (known: target, component, operation, arg)");
    }
  }
  // Only presence is tested, because an empty target has a meaning for resolve(): the top object
  // of an included file or of a row template. An empty component or operation is refused.
  if (!value.contains("target")) fail(path, where + ": a binding needs \"target\"");
  if (b.component.empty()) fail(path, where + ": a binding needs \"component\"");
  if (b.operation.empty()) fail(path, where + ": a binding needs \"operation\"");
  return b;
}

void Reader::attach(Object& object, const std::string& path, std::unique_ptr<Component> component,
                    const Json& settings, const std::string& label) {
  if (!settings.is_null() && !settings.is_object())
    fail(path, label + ": expected an object, got " + settings.dump());
  // The object now owns the component. bindings_ and widgets_ keep bare pointers to it, so the
  // tree has to stay alive until resolve() or forget() has dealt with them.
  Component& added = object.add_component(std::move(component));
  // A copy, because event keys are erased from it below and configure() gets only what is left.
  // Null settings count as empty.
  Json rest = settings.is_null() ? Json::object() : settings;
  auto* widget = dynamic_cast<ui::Widget*>(&added);
  if (widget) {
    for (std::string_view event : widget->event_names()) {
      auto it = rest.find(event);
      if (it == rest.end()) continue;
      const std::string where = label + "." + std::string(event);
      // An array gives the event several bindings, kept in file order; a single object gives one,
      // and an empty array none.
      if (it->is_array()) {
        for (const Json& b : *it)
          bindings_.push_back(
              {widget, std::string(event), where, path, file_, include_top_, read_binding(b, path, where)});
      } else {
        bindings_.push_back(
            {widget, std::string(event), where, path, file_, include_top_, read_binding(*it, path, where)});
      }
      rest.erase(it);
    }
  }
  // Settings readers throw plain exceptions, such as std::invalid_argument for a layer out of
  // range; this adds the file, object path and component label.
  try {
    added.configure(rest);
  } catch (const std::exception& e) {
    fail(path, label + ": " + e.what());
  }
  if (widget) widgets_.push_back({widget, path, file_});
}

void Reader::read_object(const Json& entry, Object& object, const std::string& path) {
  // All keys are checked before anything is applied. The entry is known to be an object, since
  // object_name() has refused anything else.
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (!object_keys().contains(it.key())) fail(path, "unknown object property \"" + it.key() + "\"");

  if (auto it = entry.find("shown"); it != entry.end()) {
    if (!it->is_boolean()) fail(path, "\"shown\" must be true or false, got " + it->dump());
    object.set_shown(it->get<bool>());
  }
  // Only the type is checked here; add_object() or add_included() reads the value.
  if (auto it = entry.find("keep"); it != entry.end() && !it->is_boolean())
    fail(path, "\"keep\" must be true or false, got " + it->dump());
  if (auto it = entry.find("transform"); it != entry.end()) read_transform(*it, object, path);

  // Walks the table and not the entry, so widgets are attached in table order however the file
  // lists them: rect always comes before image or button. Listed components follow in array order,
  // then children.
  for (const auto& w : kWidgets)
    if (auto it = entry.find(w.key); it != entry.end()) {
      if (!it->is_object())
        fail(path, std::string(w.key) + ": expected an object of properties, got " + it->dump());
      attach(object, path, w.make(), *it, std::string(w.key));
    }

  if (auto it = entry.find("components"); it != entry.end()) {
    if (!it->is_array()) fail(path, "\"components\" must be an array, got " + it->dump());
    for (const Json& c : *it) {
      if (!c.is_object()) fail(path, "a component entry must be an object, got " + c.dump());
      for (auto k = c.begin(); k != c.end(); ++k)
        if (k.key() != "type" && k.key() != "settings")
          fail(path, "component entry: unknown property \"" + k.key() + "\" (known: type, settings)");
      auto type = c.find("type");
      if (type == c.end() || !type->is_string()) fail(path, "a component entry needs \"type\" (a text)");
      const std::string name = type->get<std::string>();
      // Missing settings become an empty object, and attach() accepts an explicit null as well,
      // while a null under a widget key is refused above.
      const Json settings = c.contains("settings") ? c["settings"] : Json::object();
      attach(object, path, create_component(name, path), settings, "component \"" + name + "\"");
    }
  }

  if (auto it = entry.find("children"); it != entry.end()) {
    if (!it->is_array()) fail(path, "\"children\" must be an array, got " + it->dump());
    // No keep pointer is passed, so "keep" on a nested object is checked for its type but has no
    // effect.
    for (const Json& c : *it) add_object(c, object, path);
  }
}

void Reader::forget(const Object& root) {
  // Climbs from the widget through its parents, root itself included. The subtree must therefore
  // still exist, and still hang together, when forget() is called.
  auto inside = [&root](const ui::Widget* w) {
    for (const Object* o = &w->object(); o; o = o->parent())
      if (o == &root) return true;
    return false;
  };
  std::erase_if(bindings_, [&](const PendingBinding& b) { return inside(b.widget); });
  std::erase_if(widgets_, [&](const WidgetAt& w) { return inside(w.widget); });
}

void Reader::resolve(const TargetLookup& lookup, const TargetLookup& scene_lookup) {
  // Every widget's links are checked before the first binding is attached. An empty problem text
  // means success, here and from bind_to_object().
  for (const WidgetAt& w : widgets_)
    if (std::string problem = w.widget->check_links(); !problem.empty())
      throw SceneFileError(w.file, w.path, problem);
  for (PendingBinding& b : bindings_) {
    const std::string& to = b.binding.target_path;
    // For a binding inside an include, "" is the include's top object, "ok" is looked up below
    // that object, and "/menu/ok" goes to scene_lookup as "menu/ok". Bindings outside includes
    // pass their path to lookup unchanged.
    Object* target = !b.include_top      ? lookup(to)
                     : to.empty()        ? b.include_top
                     : to.front() == '/' ? scene_lookup(to.substr(1))
                                         : b.include_top->find_child(to);
    if (!target) throw SceneFileError(b.file, b.path, b.where + ": no target object \"" + to + "\"");
    if (std::string problem = ui::bind_to_object(b.binding, *target); !problem.empty())
      throw SceneFileError(b.file, b.path, b.where + ": " + problem);
    // The event name was taken from this widget's own event_names() in attach(). The binding is
    // copied only after bind_to_object() has worked on it.
    b.widget->event(b.event)->push_back(b.binding);
  }
  // Emptied so that a second resolve() cannot add the same bindings again.
  bindings_.clear();
  widgets_.clear();
}

}  // namespace engine::scenefile
