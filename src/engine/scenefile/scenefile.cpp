// Building scenes and row templates from their files, and the scene builder of the engine.
#include "engine/scenefile/scenefile.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/scenefile/reader.h"

namespace engine::scenefile {

namespace {

using Json = nlohmann::json;

// Builds scenes and row templates from JSON text in a detached holder, and moves the objects into
// the live tree only after all reading and binding has succeeded. install() gives the engine a
// builder that loads a scene's text and passes it to build_scene(); instantiate() does the same
// for templates through instantiate_text(). Each build uses its own Reader, whose resolve() has to
// run before the objects leave the holder. Overloads without a registry fall back to
// registry_of(), except install(), which takes the engine's own.
std::string describe(std::string_view file, const std::string& object_path, const std::string& problem) {
  std::string out(file);
  if (!object_path.empty()) out += ": " + object_path;
  return out + ": " + problem;
}

// Included files are read as row templates are ("layers/error_layer" -> layers/error_layer.json).
Reader::IncludeSource include_source(Engine& engine) {
  return [&engine](const std::string& path) { return engine.resources().read_prefab(path); };
}

std::string scene_file(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }
std::string prefab_file(std::string_view path) { return std::string(path) + ".json"; }

// The registry install() gave the engine (the engine's service for it).
struct InstalledRegistry {
  const ComponentRegistry* registry = nullptr;
};

}  // namespace

// The base class is initialized before the members, so describe() reads the strings before they
// are moved away.
SceneFileError::SceneFileError(std::string file, std::string object_path, std::string problem)
    : engine::ResourceError(describe(file, object_path, problem)),
      file_(std::move(file)),
      object_path_(std::move(object_path)),
      problem_(std::move(problem)) {}

void build_scene(Engine& engine, Scene& scene, std::string_view json_text, std::string_view file,
                 const ComponentRegistry& registry) {
  const Json objects = parse_file(json_text, file, "objects");
  if (!objects.is_array()) throw SceneFileError(std::string(file), "", "\"objects\" must be an array");

  // Built under a detached container, so that a refused file adds nothing to the scene.
  auto staging = std::make_unique<Object>(engine, "");
  Reader reader(registry, std::string(file), include_source(engine));
  std::vector<Object*> keep;
  for (const Json& entry : objects) {
    bool kept_object = false;
    Object& object = reader.add_object(entry, *staging, "", &kept_object);
    if (kept_object) keep.push_back(&object);
  }
  // A kept object that already exists from an earlier scene is not made twice.
  Object& kept = engine.scenes().kept_root();
  std::vector<Object*> keep_new;
  for (Object* o : keep) {
    // Kept objects are matched by name among those already under the kept root; the ones from this
    // file move there only at the end.
    if (kept.find_child(o->name())) {
      // Has to come before detach(), whose returned owner is discarded here: that destroys the
      // object and the widgets the reader still points to.
      reader.forget(*o);
      o->detach();
    } else {
      keep_new.push_back(o);
    }
  }
  // Searches the new objects first, then the kept ones, so a binding to a kept object dropped
  // above finds the one from the earlier scene. An empty path finds nothing, which resolve()
  // reports as an error.
  auto in_scene = [&](const std::string& path) -> Object* {
    if (path.empty()) return nullptr;
    if (Object* o = staging->find_child(path)) return o;
    return kept.find_child(path);
  };
  // Runs while the objects are still in staging, where in_scene looks for them; if it throws, the
  // scene has received nothing.
  reader.resolve(in_scene, in_scene);

  // Each detach() shortens the list, and taking the front child keeps the file's order.
  while (!staging->children().empty()) {
    std::unique_ptr<Object> child = staging->children().front()->detach();
    const bool keep_it = std::find(keep_new.begin(), keep_new.end(), child.get()) != keep_new.end();
    (keep_it ? kept : scene.root()).adopt(std::move(child));
  }
}

void install(Engine& engine, const ComponentRegistry& registry) {
  // Stores the address, not a copy, and the builder below holds references too.
  engine.services().get<InstalledRegistry>().registry = &registry;
  engine.scenes().set_builder([&engine, &registry](Scene& scene) {
    std::string text;
    try {
      text = engine.resources().read_scene(scene.name());
    } catch (const std::exception& e) {
      throw SceneFileError(scene_file(scene.name()), "", e.what());
    }
    // Outside the try block, so that errors which already name their file and object are not
    // wrapped a second time.
    build_scene(engine, scene, text, scene_file(scene.name()), registry);
  });
}

void install(Engine& engine) { install(engine, engine.services().get<ComponentRegistry>()); }

const ComponentRegistry& registry_of(Engine& engine) {
  const auto* installed = engine.services().find<InstalledRegistry>();
  // Covers both an absent service and one whose pointer is still null.
  return installed && installed->registry ? *installed->registry : engine.services().get<ComponentRegistry>();
}

void build_scene(Engine& engine, Scene& scene, std::string_view json_text, std::string_view file) {
  build_scene(engine, scene, json_text, file, registry_of(engine));
}

Object& instantiate_text(Engine& engine, std::string_view json_text, std::string_view file, Object& parent,
                         const ComponentRegistry& registry) {
  const Json entry = parse_file(json_text, file, "object");
  Reader reader(registry, std::string(file), include_source(engine));
  auto holder = std::make_unique<Object>(engine, "");
  Object& root = reader.add_object(entry, *holder, "");
  auto in_scene = [&](const std::string& path) { return engine.scenes().find_path(path); };
  // In the template's own bindings, "" is its top object, a path with a leading "/" is searched in
  // the engine's scenes, and any other path is looked up below the top object.
  reader.resolve(
      [&](const std::string& path) -> Object* {
        if (path.empty()) return &root;
        if (path.front() == '/') return in_scene(path);
        return root.find_child(path);
      },
      in_scene);
  std::unique_ptr<Object> made = root.detach();
  // Taken before made is moved from; the object stays at the same address when its owner changes,
  // so the reference remains good.
  Object& out = *made;
  parent.adopt(std::move(made));
  return out;
}

Object& instantiate(Engine& engine, std::string_view prefab_path, Object& parent,
                    const ComponentRegistry& registry) {
  std::string text;
  try {
    text = engine.resources().read_prefab(prefab_path);
  } catch (const std::exception& e) {
    throw SceneFileError(prefab_file(prefab_path), "", e.what());
  }
  return instantiate_text(engine, text, prefab_file(prefab_path), parent, registry);
}

Object& instantiate(Engine& engine, std::string_view prefab_path, Object& parent) {
  return instantiate(engine, prefab_path, parent, registry_of(engine));
}

}  // namespace engine::scenefile
