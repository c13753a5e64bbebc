// The title test fixture: tables, registry and engine.
#include "title_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/audio/audio_source.h"
#include "engine/render/renderers.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/register.h"
#include "platform/headless/headless_platform.h"
#include "scenekit/register.h"
#include "title/register.h"

namespace title_test {

namespace {

// Stands in for the sign-in on the title scene: these tests set the account's language
// themselves, as its reply would.
struct SignInStandIn : engine::Component {
  // Has to match the name it is registered under in title_registry. With no other override, the
  // component takes its place in the scene without acting.
  std::string_view type_name() const override { return "server_connect"; }
};

// Stands in for the music and ambience behaviour of "SoundManager" (tested with the fishing
// scene's effects).
struct MusicStandIn : engine::Component {
  std::string_view type_name() const override { return "sound"; }
};

// Binary mode keeps "\n" as a single byte on every platform. The stream closes on return, so the
// file is complete before anything reads it.
void write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}
}  // namespace

FixtureTables::FixtureTables() {
  std::random_device rd;
  root_ = std::filesystem::temp_directory_path() /
          ("saltline-title-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(root_ / "tables");
  // These tables get a header line and no rows, so they exist but hold no records.
  for (const char* table : {"fishlist", "maplist", "skylist", "rodlist", "floatlist", "weightlist",
                            "hooklist", "tutorial_list", "country_list"})
    write(root_ / "tables" / (std::string(table) + ".tsv"), "header\n");
  std::string strings = "no\tko\ten\tja\tzh_tw\tzh_cn\n";
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    // Each cell names its language and row: row 1 has ko1, en1, ja1, tw1 and cn1, so a wrong
    // column or a wrong row shows in the text itself.
    strings += n + "\tko" + n + "\ten" + n + "\tja" + n + "\ttw" + n + "\tcn" + n + "\n";
  }
  write(root_ / "tables" / "stringlist.tsv", strings);
}

FixtureTables::~FixtureTables() {
  std::error_code ec;
  // The overload with an error code does not throw when removal fails, which matters in a
  // destructor.
  std::filesystem::remove_all(root_, ec);
}

const engine::ComponentRegistry& title_registry() {
  // Built on the first call and kept until the process ends, so the returned reference stays valid
  // for every engine that uses it.
  static const engine::ComponentRegistry registry = [] {
    engine::ComponentRegistry r;
    engine::ui::register_components(r);
    engine::render::register_components(r);
    engine::audio::register_components(r);
    game::scenekit::register_components(r);
    game::title::register_components(r);
    r.add<SignInStandIn>("server_connect");
    r.add<MusicStandIn>("sound");
    return r;
  }();
  return registry;
}

std::unique_ptr<engine::Engine> make_title_engine(const FixtureTables& tables, int width, int height) {
  engine::EngineConfig config;
  // The fixture's root goes in front and the shipped roots follow in their own order.
  std::vector<std::filesystem::path> roots = {tables.root()};
  const engine::Resources shipped = engine::Resources::from_environment();
  for (const auto& root : shipped.roots()) roots.push_back(root);
  config.resources = engine::Resources(roots);
  platform::headless::HeadlessOptions options;
  options.screen = {width, height};
  // Reads config.settings, so the device must be made before config is moved into the engine.
  config.device = platform::headless::make_device(*config.settings, options);
  auto engine = std::make_unique<engine::Engine>(std::move(config));
  engine::scenefile::install(*engine, title_registry());
  return engine;
}

engine::Object& object_at(engine::Engine& engine, std::string_view path) {
  engine::Object* o = engine.scenes().find_path(path);
  // A reference cannot stand for a missing object, so the path is recorded as a failure and the
  // throw ends the test before it uses one.
  if (!o) {
    ADD_FAILURE() << "no object at " << path;
    throw std::runtime_error("no object at " + std::string(path));
  }
  return *o;
}

}  // namespace title_test
