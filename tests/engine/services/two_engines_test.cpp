// Two engines in one process: camera hooks, shader globals, event systems, sound backends and
// volumes, HTTP clients and component registries of one are never seen by the other.
#include <gtest/gtest.h>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/http_client.h"
#include "engine/render/camera.h"
#include "engine/render/camera_hooks.h"
#include "engine/render/params.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/event_system.h"

namespace {

struct Probe : engine::Component {
  std::string_view type_name() const override { return "probe"; }
};

// Sends nothing and answers null; the test only compares its address.
struct NoClient : engine::http::Client {
  std::shared_ptr<const engine::http::Exchange> post(engine::http::Request) override { return nullptr; }
};

// Both engines live as fixture members, so they outlast every local of a test body. Anything local
// that is lent to them has to be taken back before the body ends.
struct TwoEngines : ::testing::Test {
  engine::Engine a, b;
};

TEST_F(TwoEngines, RenderServicesAreEachEnginesOwn) {
  int runs_a = 0;
  engine::render::camera_hooks(a).add_before_cull([&](engine::render::Camera&) { ++runs_a; });
  EXPECT_EQ(engine::render::camera_hooks(a).size(), 1u);
  EXPECT_EQ(engine::render::camera_hooks(b).size(), 0u);
  engine::render::Camera* camera_b = nullptr;
  // The builder runs inside load and is what sets camera_b, so the load must come before the
  // pointer is used.
  b.scenes().set_builder(
      [&](engine::Scene& s) { camera_b = &s.create("cam").add_component<engine::render::Camera>(); });
  b.scenes().load("S");
  // Runs b's hooks on b's own camera; a hook list shared by both engines would raise runs_a to 1.
  engine::render::camera_hooks(b).run_before_cull(*camera_b);
  EXPECT_EQ(runs_a, 0);

  engine::render::global_params(a).set_float("_Wave", 2.0f);
  EXPECT_TRUE(engine::render::global_params(a).has("_Wave"));
  EXPECT_FALSE(engine::render::global_params(b).has("_Wave"));
}

TEST_F(TwoEngines, EventSystemsSoundAndHttpClientsAreEachEnginesOwn) {
  {
    // The scope shows both ends of the registration: of(a) finds the system while it lives and
    // gives null once it is destroyed.
    engine::ui::EventSystem events_a(a);
    EXPECT_EQ(engine::ui::EventSystem::of(a), &events_a);
    EXPECT_EQ(engine::ui::EventSystem::of(b), nullptr);
  }
  EXPECT_EQ(engine::ui::EventSystem::of(a), nullptr);

  engine::audio::NullAudioBackend backend_a;
  engine::audio::set_backend(a, &backend_a);
  engine::audio::set_global_volume(a, 0.0f);
  EXPECT_EQ(&engine::audio::backend(a), &backend_a);
  EXPECT_NE(&engine::audio::backend(b), &backend_a);
  EXPECT_EQ(engine::audio::global_volume(b), 1.0f);
  engine::audio::backend(b).play("sound/touch", 1.0f, false);
  EXPECT_TRUE(backend_a.starts().empty());
  // backend_a is a local and engine a outlives it, so the pointer is cleared first.
  engine::audio::set_backend(a, nullptr);

  NoClient client;
  // The type is spelled out so that the slot is the one for the Client interface; deduction would
  // pick NoClient, and find<Client> would not see it.
  a.services().lend<engine::http::Client>(client);
  EXPECT_EQ(a.services().find<engine::http::Client>(), &client);
  EXPECT_EQ(b.services().find<engine::http::Client>(), nullptr);
  a.services().withdraw<engine::http::Client>(client);
}

TEST_F(TwoEngines, ComponentRegistriesAreEachEnginesOwn) {
  // The registry is filled before install, which must keep an existing one for "probe" to be found
  // afterwards.
  a.services().get<engine::ComponentRegistry>().add<Probe>("probe");
  engine::scenefile::install(a);
  engine::scenefile::install(b);
  EXPECT_TRUE(engine::scenefile::registry_of(a).contains("probe"));
  EXPECT_FALSE(engine::scenefile::registry_of(b).contains("probe"));
  engine::ComponentRegistry given;
  // This overload makes the caller's registry the one in use, by address and not as a copy.
  engine::scenefile::install(b, given);
  EXPECT_EQ(&engine::scenefile::registry_of(b), &given);
}

}  // namespace
