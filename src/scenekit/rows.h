// List rows built from row templates ("prefab/NAME"): the one way screens fill a list
// container (a scroll view's content, a grid) with one object per entry.
#pragma once

#include <string_view>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace game::scenekit {

// Creates the row template `template_path` ("prefab/mail") as the last child of `container`
// and returns its top object; nullptr when there is no container. A template that cannot be
// read or is malformed throws engine::scenefile::SceneFileError naming the file.
engine::Object* add_row(engine::Engine& engine, std::string_view template_path, engine::Object* container);
// Destroys every child of `container` (at the end of the frame), leaving it empty for new rows.
void clear_rows(engine::Object* container);

}  // namespace game::scenekit
