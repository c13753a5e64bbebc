// Row creation from templates and clearing of list containers.
#include "scenekit/rows.h"

#include "engine/core/object.h"
#include "engine/scenefile/scenefile.h"

namespace game::scenekit {

engine::Object* add_row(engine::Engine& engine, std::string_view template_path, engine::Object* container) {
  if (!container) return nullptr;
  return &engine::scenefile::instantiate(engine, template_path, *container);
}

void clear_rows(engine::Object* container) {
  if (!container) return;
  for (const auto& row : container->children()) row->destroy();
}

}  // namespace game::scenekit
