// Scene files (assets/scenes/NAME.json) and row templates (assets/prefab/NAME.json): objects,
// hierarchy, shown flags, transforms, rects, UI widgets, attached components with their
// settings, and event bindings. The schema is in docs/scene-files.md. A malformed file is
// refused as a whole with a SceneFileError naming the file, the object path and the problem.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/resources.h"

namespace engine {
class Engine;
class Object;
class Scene;
}  // namespace engine

namespace engine::scenefile {

class SceneFileError : public engine::ResourceError {
 public:
  // what(): "<file>: <object path>: <problem>" (the path part left out when empty).
  SceneFileError(std::string file, std::string object_path, std::string problem);
  const std::string& file() const { return file_; }
  const std::string& object_path() const { return object_path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string object_path_;
  std::string problem_;
};

// Makes `engine` build scenes from assets/scenes/NAME.json, attaching components from
// `registry` (which must outlive the engine); without one, from the engine's own registry
// (its engine::ComponentRegistry service, filled by the program before the first load).
void install(Engine& engine, const ComponentRegistry& registry);
void install(Engine& engine);
// The registry scenes and row templates of `engine` are built with: the one install() was
// given, else the engine's own.
const ComponentRegistry& registry_of(Engine& engine);

// Fills `scene` from scene-file text; `file` names it in errors. Nothing is added on error.
void build_scene(Engine& engine, Scene& scene, std::string_view json_text, std::string_view file,
                 const ComponentRegistry& registry);
void build_scene(Engine& engine, Scene& scene, std::string_view json_text, std::string_view file);

// Creates the row template `prefab_path` ("prefab/mail") as the last child of `parent` and
// returns its top object.
Object& instantiate(Engine& engine, std::string_view prefab_path, Object& parent,
                    const ComponentRegistry& registry);
Object& instantiate(Engine& engine, std::string_view prefab_path, Object& parent);
// The same from template text; `file` names it in errors.
Object& instantiate_text(Engine& engine, std::string_view json_text, std::string_view file, Object& parent,
                         const ComponentRegistry& registry);

}  // namespace engine::scenefile
