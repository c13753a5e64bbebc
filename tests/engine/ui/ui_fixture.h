// Shared helpers for UI tests: an engine with an open scene, a canvas, and builders for
// rect objects and buttons that record their calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/ui.h"

namespace ui_test {

// Records every call of its operations as "name:arg".
struct Recorder : engine::Component {
  std::vector<std::string> calls;
  Recorder() {
    for (const char* op : {"hit", "press", "release", "edit", "changed"})
      expose(op, [this, op](const engine::Arg& a) {
        calls.push_back(std::string(op) + ":" + engine::arg_string(a));
      });
  }
  std::string_view type_name() const override { return "recorder"; }
};

struct UiFixture {
  engine::Engine engine;
  engine::Object* canvas = nullptr;
  Recorder* recorder = nullptr;

  UiFixture() {
    engine.scenes().set_builder([this](engine::Scene& scene) {
      canvas = &scene.create("Canvas");
      canvas->add_component<engine::ui::Canvas>();
      recorder = &scene.create("Main Camera").add_component<Recorder>();
    });
    engine.scenes().load("Test");
  }

  // A child of `parent` with a RectTransform anchored at one point.
  static engine::Object& rect(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    engine::Object& o = parent.add_child(name);
    auto& rt = o.add_component<engine::ui::RectTransform>();
    rt.set_anchors(anchor, anchor);
    rt.set_pivot(pivot);
    rt.set_anchored_position(position);
    rt.set_size_delta(size);
    return o;
  }

  // A button whose click, press and release call the recorder with `name`.
  engine::ui::Button& button(engine::Object& o, const std::string& name) {
    auto& b = o.add_component<engine::ui::Button>();
    b.on_click().push_back(engine::ui::Binding::to(*recorder, "hit", name));
    b.on_press().push_back(engine::ui::Binding::to(*recorder, "press", name));
    b.on_release().push_back(engine::ui::Binding::to(*recorder, "release", name));
    return b;
  }
};

}  // namespace ui_test
