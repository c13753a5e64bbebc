// A title scene for tests: the shipped Start_scene.json over small tables of its own (every
// table empty but the strings), on a headless device of a chosen size.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace title_test {

// A temporary asset folder with header-only tables and a three-row string table whose cells
// name their language and row ("en0", "ko1", ...). Removed when destroyed.
class FixtureTables {
 public:
  FixtureTables();
  ~FixtureTables();
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Every component kind the title scene uses, with stand-ins for the sign-in and the music.
const engine::ComponentRegistry& title_registry();

// An engine on a headless device of `width` x `height` whose resources are the fixture's
// tables first, then the shipped assets; scene files installed.
std::unique_ptr<engine::Engine> make_title_engine(const FixtureTables& tables, int width = 720, int height = 1280);

// Objects of the open scene by path (hidden included); fails the test when missing.
engine::Object& object_at(engine::Engine& engine, std::string_view path);

}  // namespace title_test
