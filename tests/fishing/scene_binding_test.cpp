// The fishing controller's table of bound scene objects against the scene files: every path
// must exist in Main_scene.json (or, under "SoundManager", in the title's Start_scene.json,
// which creates the kept sound object), and an object found among the shown objects must be
// shown at the start with a name no other object of its scene has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "fishing/print_buoy_pos.h"

namespace {

using game::fishing::print_buoy_pos;

std::string assets_dir() {
  const char* assets = std::getenv("SALTLINE_ASSETS");
  return assets ? assets : "assets";
}

nlohmann::json read_json(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  return nlohmann::json::parse(in);
}

// Every object of a scene file by its path, with whether it and its parents start shown; an
// included file's object ({"include": "layers/error_layer"}) is read from the assets.
struct SceneObjects {
  std::map<std::string, bool> shown_by_path;
  std::map<std::string, int> name_count;

  explicit SceneObjects(const nlohmann::json& scene) {
    for (const auto& o : scene.at("objects")) add(o, "", true);
  }
  void add(const nlohmann::json& entry, const std::string& parent, bool parent_shown) {
    const nlohmann::json o =
        entry.contains("include")
            ? read_json(assets_dir() + "/" + entry.at("include").get<std::string>() + ".json").at("object")
            : entry;
    const std::string name = o.at("name").get<std::string>();
    const std::string path = parent.empty() ? name : parent + "/" + name;
    const bool shown = parent_shown && o.value("shown", true);
    shown_by_path[path] = shown;
    ++name_count[name];
    if (o.contains("children"))
      for (const auto& c : o.at("children")) add(c, path, shown);
  }
};

SceneObjects load_scene(const std::string& name) {
  return SceneObjects(read_json(assets_dir() + "/scenes/" + name + ".json"));
}

// What is wrong with a binding in `scene`, or "" when it binds.
std::string binding_fault(const SceneObjects& scene, print_buoy_pos::ObjectLookup lookup,
                          const std::string& path) {
  auto it = scene.shown_by_path.find(path);
  if (it == scene.shown_by_path.end()) return path + " is not in the scene";
  if (lookup == print_buoy_pos::ObjectLookup::Shown) {
    if (!it->second) return path + " starts hidden, so a lookup among the shown objects misses it";
    const std::string name = path.substr(path.rfind('/') + 1);
    if (scene.name_count.at(name) != 1) return path + ": another object is also named " + name;
  }
  return "";
}

TEST(SceneBinding, EveryBoundObjectIsInTheSceneFiles) {
  const SceneObjects main = load_scene("Main_scene");
  const SceneObjects start = load_scene("Start_scene");
  ASSERT_FALSE(print_buoy_pos::object_bindings().empty());
  for (const auto& b : print_buoy_pos::object_bindings()) {
    const std::string path = b.path;
    const bool kept = path == "SoundManager" || path.starts_with("SoundManager/");
    EXPECT_EQ(binding_fault(kept ? start : main, b.lookup, path), "");
  }
}

TEST(SceneBinding, TheCheckCatchesAMissingAHiddenAndAnAmbiguousObject) {
  const SceneObjects scene(nlohmann::json::parse(R"({"objects": [
    {"name": "Canvas", "children": [
      {"name": "gage", "shown": false, "children": [{"name": "line_gage"}]},
      {"name": "status", "children": [{"name": "speed"}, {"name": "dup"}]},
      {"name": "dup"}]}]})"));
  using L = print_buoy_pos::ObjectLookup;
  EXPECT_EQ(binding_fault(scene, L::Path, "Canvas/gage/line_gage"), "");
  EXPECT_EQ(binding_fault(scene, L::Shown, "Canvas/status/speed"), "");
  EXPECT_NE(binding_fault(scene, L::Path, "Canvas/gage/line_gauge"), "") << "a renamed object";
  EXPECT_NE(binding_fault(scene, L::Shown, "Canvas/gage/line_gage"), "") << "under a hidden parent";
  EXPECT_NE(binding_fault(scene, L::Shown, "Canvas/status/dup"), "") << "two objects of one name";
}

}  // namespace
