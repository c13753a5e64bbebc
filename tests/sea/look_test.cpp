// The sea's look: caustics clamps, scrolling and the global values its shader reads; colour
// texts; the sky row and deep-water colour chosen by time slot and ground depth.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/render/camera_hooks.h"
#include "engine/render/params.h"
#include "engine/render/renderers.h"
#include "sea/caustics_image_effect.h"
#include "sea/ocean.h"
#include "sea/ocean_camera.h"
#include "sea/ocean_value_setting.h"
#include "sea/sea_quality.h"
#include "state/variables.h"

namespace {

using engine::render::Camera;
using game::sea::CausticsImageEffect;
using game::sea::ocean_value_setting;

// Checks how the sea's look is worked out, by reading the values handed to materials and to the
// engine's global shader parameters instead of looking at pixels. The caustics tests go from plain
// property clamps to the values sent for a pass and to when the pass is wanted at all. The quality
// tests apply each level to a small scene with a camera and a sea, then follow the stored choice
// and the grid size. The last tests read colour texts and then use such texts in a table of sky
// rows. Scenes are made by a builder, so the component pointers are usable only after the scene
// has loaded.
TEST(Caustics, PropertiesClampAndPatternsScrollWithoutTheWind) {
  CausticsImageEffect c;
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<float()> get;
    float expected;
  };
  // Out-of-range values stop at the nearest limit and do not wrap: 400 becomes 360, not 40. The
  // rows share one object and run in order, and the last two leave pattern 1 with speed 2 and
  // angle 90, which the scrolling check below relies on.
  const Case cases[] = {
      {"PatternAngle0 400", [&] { c.SetPatternAngle0(400); }, [&] { return c.patternAngle0; }, 360},
      {"PatternAngle1 -20", [&] { c.SetPatternAngle1(-20); }, [&] { return c.patternAngle1; }, 0},
      {"PatternSpeed0 -1", [&] { c.SetPatternSpeed0(-1); }, [&] { return c.patternSpeed0; }, 0},
      {"PatternSpeed1 -1", [&] { c.SetPatternSpeed1(-1); }, [&] { return c.patternSpeed1; }, 0},
      {"PatternSpeed1 2", [&] { c.SetPatternSpeed1(2); }, [&] { return c.patternSpeed1; }, 2},
      {"PatternAngle1 90", [&] { c.SetPatternAngle1(90); }, [&] { return c.patternAngle1; }, 90},
  };
  for (const Case& k : cases) {
    k.set();
    EXPECT_EQ(k.get(), k.expected) << k.what;
  }
  // The offset moves by speed times time along the angle. Pattern 1 goes 2 * 3 = 6 at 90 degrees,
  // which is all y and no x apart from rounding, hence the tolerance. Pattern 0 was clamped to
  // speed 0 and stays exactly where it was.
  c.UpdateParams(3);
  EXPECT_EQ(c.patternOffset0, glm::vec2(0)) << "speed 0";
  EXPECT_NEAR(c.patternOffset1.x, 0, 1e-5);
  EXPECT_NEAR(c.patternOffset1.y, 6, 1e-5);
  // Values from configure pass through the same clamps as the setters, so 720 also ends at 360. A
  // key the effect does not know throws, so a misspelt property cannot be dropped unnoticed.
  c.configure({{"PatternAngle0", 720}, {"PatternSpeed0", 1.5}});
  EXPECT_EQ(c.patternAngle0, 360);
  EXPECT_EQ(c.patternSpeed0, 1.5f);
  EXPECT_THROW(c.configure({{"PatternAngle2", 1}}), std::invalid_argument);
}

// A loaded scene with a camera 5 units up, pitched 30 degrees down and turned 10 degrees, which
// carries the caustics effect. The sun object exists but is not yet given to the effect; a test
// that needs it sets fx->sun itself.
struct CausticsFixture : ::testing::Test {
  engine::Engine engine;
  Camera* cam = nullptr;
  CausticsImageEffect* fx = nullptr;
  engine::Object* sun = nullptr;

  void SetUp() override {
    engine.scenes().set_builder([&](engine::Scene& s) {
      engine::Object& c = s.create("Main Camera");
      c.transform().set_position({1, 5, -3});
      c.transform().set_euler_angles({30, 10, 0});
      cam = &c.add_component<Camera>();
      fx = &c.add_component<CausticsImageEffect>();
      sun = &s.create("Sun");
    });
    engine.scenes().load("S");
    engine.frame();
    // Clears what the first frame may have written, so a wv_ value found later comes from the
    // test's own call to prepare_pass.
    engine::render::global_params(engine).clear();
  }
};

// Two separate cases: with no material there is no pass to run, while a material that has no
// pattern textures is still returned for the pass but no values are worked out for it.
TEST_F(CausticsFixture, WithoutAPatternMaterialThePicturePassesUnchanged) {
  EXPECT_EQ(fx->prepare_pass(*cam), nullptr) << "no material: a plain copy";
  EXPECT_FALSE(engine::render::global_params(engine).has("wv_InvViewProj"));
  fx->mat = std::make_shared<engine::render::Material>("caustics");
  EXPECT_EQ(fx->prepare_pass(*cam), fx->mat.get()) << "used for the pass, without new values";
  EXPECT_FALSE(engine::render::global_params(engine).has("wv_ZenithScalar"));
}

// The zenith value is the sine of the sun's pitch, cut off at 0: 90 degrees gives 1, 30 gives 0.5,
// and -40, a sun shining from below the horizon, gives 0 instead of about -0.64.
TEST_F(CausticsFixture, SendsTheOffsetsTheViewSpaceUpTheSunsHeightAndTheInverseViewProjection) {
  fx->mat = std::make_shared<engine::render::Material>("caustics");
  auto& p = fx->mat->params();
  p.set_texture("wv_Pattern0", "sea/caustics0");
  // Only pattern 0 gets a scale, and an uneven one, so the offset check further down can tell
  // whether the scroll offset is multiplied by the texture scale on each axis.
  p.set_texture_scale("wv_Pattern0", {0.5f, 0.25f});
  p.set_texture("wv_Pattern1", "sea/caustics1");
  fx->UpdateParams(2);
  fx->sun = sun;
  struct Case {
    glm::vec3 sun_euler;
    float zenith;
  };
  for (const Case c :
       {Case{{90, 0, 0}, 1.0f}, Case{{30, 0, 0}, 0.5f}, Case{{0, 0, 0}, 0.0f}, Case{{-40, 0, 0}, 0.0f}}) {
    sun->transform().set_euler_angles(c.sun_euler);
    fx->prepare_pass(*cam);
    // The fallback of -1 lies outside the expected range, so a value that was never sent fails
    // here even in the rows that expect 0.
    EXPECT_NEAR(engine::render::global_params(engine).get_float("wv_ZenithScalar", -1), c.zenith, 1e-5)
        << c.sun_euler.x;
  }
  EXPECT_EQ(p.get_texture_offset("wv_Pattern0"), fx->patternOffset0 * glm::vec2(0.5f, 0.25f));
  EXPECT_EQ(p.get_texture_offset("wv_Pattern1"), fx->patternOffset1);
  const auto& g = engine::render::global_params(engine);
  // The up vector is a direction, so w is 0 and the camera's position must not affect it. With a
  // pitch of 30 degrees its y is cos 30, about 0.87, and its z is sin 30 = 0.5; the turn of 10
  // degrees is around the up axis and drops out.
  const glm::vec4 up = g.get_vector("wv_ViewSpaceUpDir");
  EXPECT_EQ(up.w, 0);
  EXPECT_NEAR(glm::length(glm::vec3(up) - glm::mat3(cam->world_to_camera()) * glm::vec3(0, 1, 0)), 0, 1e-6);
  EXPECT_GT(up.y, 0.8f) << "a camera pitched 30° down still sees up mostly as up";
  EXPECT_NEAR(up.z, 0.5f, 1e-5) << "and half towards the viewer (view space looks down -z)";
  const glm::mat4 inv = g.get_matrix("wv_InvViewProj");
  // Takes a world point through view and projection and back again. The forward result is left
  // undivided by w, so the division by back.w is what returns the point to ordinary coordinates.
  const glm::vec4 ndc = cam->projection() * cam->world_to_camera() * glm::vec4(2, 0, 10, 1);
  const glm::vec4 back = inv * ndc;
  EXPECT_NEAR(glm::length(glm::vec3(back) / back.w - glm::vec3(2, 0, 10)), 0, 1e-3);
  // Without a sun the light is straight above.
  fx->sun = nullptr;
  // The last row of the loop left 0 in this value, so reading 1 shows that the pass without a sun
  // writes it afresh and does not just keep the old one.
  fx->prepare_pass(*cam);
  EXPECT_FLOAT_EQ(g.get_float("wv_ZenithScalar"), 1.0f);
}

// Caustics light only what is under the water; seen from above an opaque sea nothing under
// it shows, so the pass (and the depth-and-normals picture it reads) is left out.
TEST_F(CausticsFixture, ThePassIsWantedOnlyWhereSomethingUnderTheWaterCanBeSeen) {
  EXPECT_FALSE(fx->changes_picture(*cam)) << "no material: nothing to draw";
  fx->mat = std::make_shared<engine::render::Material>("caustics");
  EXPECT_TRUE(fx->changes_picture(*cam)) << "no sea: the sea floor or a wreck may be in view";
  engine::Object& sea = engine.scenes().active()->create("Ocean");
  sea.add_component<engine::render::MeshFilter>();
  auto& surface = sea.add_component<engine::render::MeshRenderer>();
  auto& ocean = sea.add_component<game::sea::Ocean>();
  engine.frame();
  EXPECT_TRUE(fx->changes_picture(*cam)) << "a sea without a material draws nothing";
  surface.material = std::make_shared<engine::render::Material>("sea");
  ocean.SetOceanMaterial(surface.material);
  engine.frame();
  // The next check is about a camera above the waves. If the highest wave reached the camera's
  // height of 5, that check would be asking something else, so the test stops here.
  ASSERT_LT(ocean.positionTop, 5.0f);
  EXPECT_FALSE(fx->changes_picture(*cam)) << "camera at 5 m above the highest wave";
  // Just 0.1 below the highest wave is enough for the pass to be wanted: the limit is the top of
  // the waves, not the sea's resting level, because a crest may rise past the camera.
  cam->object().transform().set_position({1, ocean.positionTop - 0.1f, -3});
  EXPECT_TRUE(fx->changes_picture(*cam)) << "camera among the waves";
  // The camera goes back above the waves, and further down the blend goes back to opaque, so that
  // each check differs from the skipped case in one respect only.
  cam->object().transform().set_position({1, 5, -3});
  surface.material->set_blend(engine::render::BlendMode::Alpha);
  EXPECT_TRUE(fx->changes_picture(*cam)) << "a see-through sea";
  surface.material->set_blend(engine::render::BlendMode::Opaque);
  sea.set_shown(false);
  EXPECT_TRUE(fx->changes_picture(*cam)) << "a hidden sea";
}

// Each quality sets the sea camera's resolution, the grid's cell size and the shader's detail;
// the stored choice is read back, and a value outside the three is no choice.
TEST(SeaQuality, AppliesToTheSeaAndItsCameraAndIsKeptOnTheDevice) {
  engine::Engine engine;
  engine::render::Camera* cam = nullptr;
  game::sea::Ocean* ocean = nullptr;
  engine::render::MeshRenderer* surface = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    engine::Object& c = s.create("Main Camera");
    cam = &c.add_component<engine::render::Camera>();
    c.add_component<game::sea::OceanCamera>();
    engine::Object& o = s.create("Ocean");
    o.add_component<engine::render::MeshFilter>();
    surface = &o.add_component<engine::render::MeshRenderer>();
    surface->material = std::make_shared<engine::render::Material>("sea");
    ocean = &o.add_component<game::sea::Ocean>();
  });
  engine.scenes().load("S");
  engine.frame();
  using game::SeaQuality;
  // The order counts: the loop ends on High, and the shader check after it expects the full sea
  // shader to be back after Low and Medium have been applied.
  for (SeaQuality q : {SeaQuality::Low, SeaQuality::Medium, SeaQuality::High}) {
    game::sea::apply_sea_quality(engine, q);
    const game::sea::SeaLook look = game::sea::sea_look(q);
    EXPECT_EQ(cam->resolution_scale(), look.resolution_scale);
    EXPECT_EQ(ocean->GridCellPixels(), look.grid_cell_pixels);
    // Falls back to -1, so a level that forgets to send the flag is not taken for one that sends
    // 0.
    EXPECT_EQ(surface->material->params().get_float("wv_SeaLowDetail", -1), look.low_detail ? 1.0f : 0.0f);
    EXPECT_EQ(surface->material->shader(), look.shader);
  }
  // Low shades per vertex and High per pixel; back at High the sea has its full shader again.
  EXPECT_NE(std::string(game::sea::sea_look(SeaQuality::Low).shader),
            game::sea::sea_look(SeaQuality::High).shader);
  EXPECT_EQ(surface->material->shader(), "sea");

  engine::Settings settings;
  EXPECT_FALSE(game::stored_sea_quality(settings)) << "nothing picked before the first trip";
  game::store_sea_quality(settings, SeaQuality::Medium);
  EXPECT_EQ(game::stored_sea_quality(settings), SeaQuality::Medium);
  // A stored number that matches no quality reads as no choice, the same as an empty store, so
  // callers have one case to handle and never receive a level that does not exist.
  settings.set_int(game::kSeaQualityKey, 7);
  EXPECT_FALSE(game::stored_sea_quality(settings));

  struct Pick {
    double work_ms;
    SeaQuality quality;
  };
  // Work of 16 ms still earns High and 16.5 already drops to Medium, so the limit belongs to the
  // better level. 28 is still Medium and 40 is Low.
  for (const Pick p : {Pick{4, SeaQuality::High}, Pick{16, SeaQuality::High}, Pick{16.5, SeaQuality::Medium},
                       Pick{28, SeaQuality::Medium}, Pick{40, SeaQuality::Low}})
    EXPECT_EQ(game::quality_for_frame_work(p.work_ms), p.quality) << p.work_ms;
  // Stepping goes up one level from Low and wraps from High back to Low, so repeated steps do not
  // get stuck at the top.
  EXPECT_EQ(game::next_sea_quality(SeaQuality::Low), SeaQuality::Medium);
  EXPECT_EQ(game::next_sea_quality(SeaQuality::High), SeaQuality::Low);
}

// The grid follows the screen: cells of the chosen size in the camera's pixels.
TEST(SeaQuality, TheGridFollowsTheScreensPixels) {
  engine::Engine engine;
  engine::render::Camera* cam = nullptr;
  game::sea::Ocean* ocean = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    engine::Object& c = s.create("Main Camera");
    c.transform().set_position({0, 6, 0});
    c.transform().set_euler_angles({30, 0, 0});
    cam = &c.add_component<engine::render::Camera>();
    engine::Object& o = s.create("Ocean");
    o.add_component<engine::render::MeshFilter>();
    o.add_component<engine::render::MeshRenderer>().material =
        std::make_shared<engine::render::Material>("sea");
    ocean = &o.add_component<game::sea::Ocean>();
  });
  engine.scenes().load("S");
  engine.frame();
  // The target size is set by hand and the before-cull hook is run directly, since that is where
  // the grid picks its resolution. With 16-pixel cells, 720 / 16 = 45 across and 1280 / 16 = 80
  // down.
  cam->set_target_size(720, 1280);
  ocean->SetGridCellPixels(16);
  engine::render::camera_hooks(engine).run_before_cull(*cam);
  EXPECT_EQ(ocean->ScreenSpaceMeshResolutionX(), 45);
  EXPECT_EQ(ocean->ScreenSpaceMeshResolutionY(), 80);
  // A cell size of 0 hands control back to the fixed resolution. While the cell size is above 0
  // the grid is derived from the screen.
  ocean->SetGridCellPixels(0);
  ocean->SetScreenSpaceMeshResolutionX(128);
  engine::render::camera_hooks(engine).run_before_cull(*cam);
  EXPECT_EQ(ocean->ScreenSpaceMeshResolutionX(), 128) << "0: the fixed resolution";
}

// Six digits mean an opaque colour, while eight digits carry alpha in the last two, so 0x00000080
// is black at 128/255. The prefixes #, 0x and both together are accepted. Four digits or a
// character that is not hex give no colour at all, not a partly read one.
TEST(OceanLook, ColourTextsAreReadWithOrWithoutPrefixesAndAlpha) {
  struct Case {
    const char* text;
    std::optional<glm::vec4> expected;
  };
  const Case cases[] = {
      {"#FF8000", glm::vec4(1, 128 / 255.0f, 0, 1)},
      {"FF8000", glm::vec4(1, 128 / 255.0f, 0, 1)},
      {"0x00000080", glm::vec4(0, 0, 0, 128 / 255.0f)},
      {"#0x33999C", glm::vec4(0x33 / 255.0f, 0x99 / 255.0f, 0x9C / 255.0f, 1)},
      {"FF80", std::nullopt},
      {"GG8000", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = ocean_value_setting::hexToColor(c.text);
    // Has to be an ASSERT: it ends the test on a mismatch, so the comparison below never reads an
    // expected value that is not there.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
    if (got) {
      EXPECT_NEAR(glm::length(*got - *c.expected), 0, 1e-6) << c.text;
    }
  }
}

// Fills the global tables with twelve sky rows and two grounds and prepares the scene, but does
// not load it, so a test can pick the time slot and ground first. The sea material belongs to the
// fixture and is shared with the sea's renderer, so the test reads from it exactly what the
// component wrote.
struct LookFixture : ::testing::Test {
  engine::Engine engine;
  ocean_value_setting* look = nullptr;
  engine::render::MeshRenderer* sky = nullptr;
  engine::render::MaterialPtr sea_mat = std::make_shared<engine::render::Material>("sea");

  void SetUp() override {
    // The tables are global and the rows below are appended, so leftovers from another test would
    // shift the indexes that the slots and grounds refer to. TearDown resets again for the same
    // reason.
    game::reset_variables();
    for (int i = 0; i < 12; ++i) {
      game::SkyItem row;
      row.sky_src = "sky/slot" + std::to_string(i);
      row.sun_color = i == 6 ? "FFFFF2" : "FF9A55";
      // The numbers are built from the row index, so a value read back tells which row it came
      // from: 106 can only be slot 6.
      row.sun_power = 100 + i;
      row.fresnel_pow = 3 + 0.1f * static_cast<float>(i);
      row.deepwater_intensity_horizon = 0.05f * static_cast<float>(i);
      row.deepwater_color1 = "#102030";
      row.deepwater_color2 = "0x405060";
      game::variables.skylist.push_back(row);
    }
    // The two grounds sit on either side of the depth limit: 0.39 takes the first deep-water
    // colour and 0.4 the second, so the limit itself counts towards the second.
    for (float level : {0.39f, 0.4f}) {
      game::MapItem ground;
      ground.water_level = level;
      game::variables.maplist.push_back(ground);
    }
    engine.scenes().set_builder([&](engine::Scene& s) {
      engine::Object& sea = s.create("Ocean");
      sea.add_component<engine::render::MeshRenderer>().material = sea_mat;
      look = &sea.add_component<ocean_value_setting>();
      look->configure({{"m", "Ocean"}});
      engine::Object& k = s.create("sky");
      sky = &k.add_component<engine::render::MeshRenderer>();
      sky->material = std::make_shared<engine::render::Material>("unlit");
    });
  }
  void TearDown() override { game::reset_variables(); }
};

// Slot and ground are set before the scene loads, because the look is first applied from these
// globals. Row 6 gives sun power 106, Fresnel 3 + 0.6 = 3.6 and horizon intensity 0.05 * 6 = 0.3,
// and the same sky picture goes to both the sky object and the sea's reflection map.
TEST_F(LookFixture, TheSkyRowFollowsTheTimeSlotAndTheDeepColourTheGroundsDepth) {
  game::variables.now_time = 6;
  game::variables.selected_map = 0;
  engine.scenes().load("S");
  engine.frame();
  auto& p = sea_mat->params();
  EXPECT_EQ(sky->material->params().get_texture("_MainTex")->path, "sky/slot6");
  EXPECT_EQ(p.get_texture("wv_SkyMap")->path, "sky/slot6");
  EXPECT_NEAR(glm::length(p.get_vector("wv_SunColor") - glm::vec4(1, 1, 0xF2 / 255.0f, 1)), 0, 1e-6);
  EXPECT_EQ(p.get_float("wv_SunPow"), 106);
  EXPECT_FLOAT_EQ(p.get_float("wv_FresnelPow"), 3.6f);
  EXPECT_FLOAT_EQ(p.get_float("wv_DeepWaterIntensityHorizon"), 0.3f);
  EXPECT_NEAR(glm::length(p.get_vector("wv_DeepWaterColor") - glm::vec4(0x10, 0x20, 0x30, 255) / 255.0f), 0,
              1e-6)
      << "water level 0.39: the first colour";

  // Calls apply directly with another row and ground, without reloading the scene or touching the
  // globals, so the values must follow the arguments.
  look->apply(11, 1);
  EXPECT_EQ(sky->material->params().get_texture("_MainTex")->path, "sky/slot11");
  EXPECT_EQ(p.get_float("wv_SunPow"), 111);
  EXPECT_NEAR(glm::length(p.get_vector("wv_DeepWaterColor") - glm::vec4(0x40, 0x50, 0x60, 255) / 255.0f), 0,
              1e-6)
      << "water level 0.4: the second colour";

  // A slot outside the table changes nothing.
  look->apply(12, 0);
  // The table has rows 0 to 11, so 12 is the first index past the end. The sun power stays at the
  // 111 that slot 11 set.
  EXPECT_EQ(p.get_float("wv_SunPow"), 111);
}

}  // namespace
