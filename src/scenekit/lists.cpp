// Scrolling-list helpers shared by the list screens.
#include "scenekit/lists.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/scrollbar.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"

namespace game::scenekit {

// Rows cleared by clear_rows stay among the children until the frame ends, so a list refilled in
// the same frame must skip them. The pointers do not own the rows.
std::vector<engine::Object*> live_rows(engine::Object* container) {
  std::vector<engine::Object*> rows;
  if (!container) return rows;
  for (const auto& child : container->children())
    if (!child->destroy_pending()) rows.push_back(child.get());
  return rows;
}

// Counts the live rows once, then counts up: with 3 rows and `least` 5 it adds 2, and with 5 or
// more it adds none.
void fill_with_blank_rows(engine::Engine& engine, std::string_view template_path, engine::Object* container,
                          int least) {
  if (!container) return;
  for (auto have = static_cast<int>(live_rows(container).size()); have < least; ++have)
    add_row(engine, template_path, container);
}

float scrollbar_value(engine::Object* bar) {
  const auto* scrollbar = bar ? bar->get_component<engine::ui::Scrollbar>() : nullptr;
  return scrollbar ? scrollbar->value() : 0.0f;
}

void set_scrollbar_value(engine::Object* bar, float value) {
  if (auto* scrollbar = bar ? bar->get_component<engine::ui::Scrollbar>() : nullptr)
    scrollbar->set_value(value);
}

void set_scrollbar_size(engine::Object* bar, float size) {
  if (auto* scrollbar = bar ? bar->get_component<engine::ui::Scrollbar>() : nullptr)
    scrollbar->set_size(size);
}

// Builds the template under a local object, so no list gains a row; an exception from instantiate
// passes to the caller.
void check_row_template(engine::Engine& engine, std::string_view template_path) {
  engine::Object scratch(engine, "template check");
  engine::scenefile::instantiate(engine, template_path, scratch);
}

void show_empty_line(engine::Engine& engine, bool empty, std::string text) {
  // canvas_child also finds hidden objects, which lets a line hidden earlier be shown again.
  engine::Object* line = canvas_child(engine, "empty_list");
  set_shown(line, empty);
  if (empty) set_text(line, std::move(text));
}

}  // namespace game::scenekit
