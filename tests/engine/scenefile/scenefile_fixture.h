// Shared set-up for scene-file tests: an engine reading assets from a private temporary
// folder, a registry with two test components, and helpers to write asset files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/ui.h"

namespace scenefile_test {

// Takes a "speed" setting; exposes "go" (records its argument) and nothing else.
struct Mover : engine::Component {
  float speed = 0;
  std::vector<std::string> calls;
  Mover() {
    // The operation captures this, so the component has to stay at its address for as long as it
    // can be called. Each call becomes one text, such as go:3, which lets tests compare order and
    // argument together.
    expose("go", [this](const engine::Arg& a) { calls.push_back("go:" + engine::arg_string(a)); });
  }
  std::string_view type_name() const override { return "mover"; }
  // Unknown keys are refused instead of ignored, so a misspelt setting in a file surfaces as an
  // error. The message text is part of what the scene-file tests look for.
  void configure(const nlohmann::json& settings) override {
    for (auto it = settings.begin(); it != settings.end(); ++it) {
      if (it.key() != "speed") throw std::invalid_argument("unknown setting \"" + it.key() + "\"");
      if (!it->is_number()) throw std::invalid_argument("\"speed\" must be a number");
      speed = it->get<float>();
    }
  }
};

// No settings; records "tap" calls.
struct Recorder : engine::Component {
  std::vector<std::string> calls;
  Recorder() {
    expose("tap", [this](const engine::Arg& a) { calls.push_back("tap:" + engine::arg_string(a)); });
  }
  std::string_view type_name() const override { return "recorder"; }
};

// Works only while a test is running, since it asks for the current test. Parameterised names
// contain slashes, which would turn into nested folders. The process id keeps parallel runs apart,
// and anything left under the same name is cleared first.
inline std::filesystem::path unique_temp_dir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  auto dir = std::filesystem::temp_directory_path() /
             ("saltline_scenefile_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "prefab");
  return dir;
}

inline engine::EngineConfig config_for(const std::filesystem::path& assets) {
  engine::EngineConfig config;
  config.resources = engine::Resources({assets});
  return config;
}

struct SceneFileFixture : ::testing::Test {
  // The engine's configuration is made from this path, so it has to be declared before the engine.
  std::filesystem::path assets = unique_temp_dir();
  engine::Engine engine{config_for(assets)};
  engine::ComponentRegistry registry;

  SceneFileFixture() {
    registry.add<Mover>("mover");
    registry.add<Recorder>("recorder");
    engine::scenefile::install(engine, registry);
  }
  ~SceneFileFixture() override { std::filesystem::remove_all(assets); }

  void write(const std::string& relative, const nlohmann::json& doc) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    std::ofstream(assets / relative) << doc.dump(2);
  }
  // Writes the text as it stands, which allows files that are not valid JSON.
  void write_text(const std::string& relative, const std::string& text) {
    std::ofstream(assets / relative) << text;
  }
};

}  // namespace scenefile_test
