// The base of every UI component: the event bindings a scene file can attach ("on_click", ...)
// and the links to other objects (a scroll view's content) that a loader checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/binding.h"

namespace engine::ui {

class Widget : public Component {
 public:
  // The binding list of the event `name` ("on_click"), or nullptr when there is no such event.
  virtual std::vector<Binding>* event(std::string_view /*name*/) { return nullptr; }
  // Event names this widget has, in the order the file schema lists them.
  virtual std::vector<std::string_view> event_names() const { return {}; }
  // What is wrong with the widget's links to other objects (a relative path that does not
  // resolve); empty when every link resolves.
  virtual std::string check_links() const { return {}; }
};

}  // namespace engine::ui
