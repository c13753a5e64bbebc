// Binding UI events to component operations by name.
#include "engine/ui/binding.h"

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {

void Binding::bind(Component& target) {
  target_ = &target;
  // bound() tests this token before target_ is used, so a destroyed component is never reached
  // through the raw pointer.
  alive_ = target.alive_token();
}

bool Binding::bound() const { return target_ && !alive_.expired(); }

bool Binding::invoke(const Arg& event_value) const {
  if (!bound()) return false;
  // The test is for an empty argument, not a zero one, so a fixed 0 still wins over the event's
  // value.
  const bool fixed = !std::holds_alternative<std::monostate>(arg);
  return target_->call(operation, fixed ? arg : event_value);
}

Binding Binding::to(Component& target, std::string operation, Arg arg) {
  Binding b;
  b.target_path = target.object().path();
  b.component = std::string(target.type_name());
  b.operation = std::move(operation);
  b.arg = std::move(arg);
  b.bind(target);
  return b;
}

// Binding comes last, after both checks, so on an error the binding keeps whatever target it had
// before.
std::string bind_to_object(Binding& binding, Object& target) {
  Component* component = target.get_component(binding.component);
  if (!component)
    return "target \"" + binding.target_path + "\" has no component \"" + binding.component + "\"";
  if (!component->has_operation(binding.operation))
    return "component \"" + binding.component + "\" of \"" + binding.target_path + "\" has no operation \"" +
           binding.operation + "\"";
  binding.bind(*component);
  return {};
}

void invoke_all(const std::vector<Binding>& bindings, const Arg& event_value) {
  // Copied first: an operation may change the widget's bindings or destroy the widget.
  const std::vector<Binding> calls = bindings;
  // The copies carry their own alive tokens, so a component destroyed by an earlier call is
  // skipped. Results are ignored, and a failed call does not stop the rest.
  for (const Binding& b : calls) b.invoke(event_value);
}

}  // namespace engine::ui
