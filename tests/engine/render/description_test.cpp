// Meshes, materials, shader parameters and camera hooks.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera_hooks.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers.h"
#include "engine/render/settings_json.h"

namespace {

using namespace engine::render;

// Checks that render data refuses inconsistent input and gives back what was stored. The mesh
// tests set vertices and indices in both orders, because each setter has to agree with what the
// mesh already holds. Parameters are filled once through a material's setters and once from JSON,
// then read back by name and type. The hook test loads a scene first, since its builder supplies
// the camera passed to the hooks. The cube is walked triangle by triangle and then fetched by name
// through a mesh filter.
TEST(Mesh, RejectsTrianglesThatPointPastTheVertices) {
  Mesh m("grid");
  m.set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_THROW(m.set_indices({0, 1}), std::invalid_argument) << "not whole triangles";
  // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(m.set_indices({0, 1, 3}), std::invalid_argument);
  m.set_indices({0, 1, 2});
  EXPECT_THROW(m.set_vertices({{0, 0, 0}, {1, 0, 0}}), std::invalid_argument) << "would orphan index 2";
  EXPECT_THROW(m.set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0}}), std::invalid_argument);
  EXPECT_EQ(m.indices().size(), 3u) << "a refused change keeps the mesh";
  // x and y run from 0 to 1. Had the refused two-vertex call been kept, the centre would be (0.5,
  // 0, 0).
  EXPECT_EQ(m.bounds().center, glm::vec3(0.5f, 0.5f, 0));
  const auto before = m.version();
  m.set_bounds({{0, 0, 0}, glm::vec3(10000)});
  m.set_indices({2, 1, 0});
  EXPECT_GT(m.version(), before);
  EXPECT_EQ(m.bounds().size.x, 10000) << "explicit bounds survive an index change";
}

// The window caches uploads by the mesh's address and version: a grid rebuilt where a freed
// one lived must not look like the old one (it drew the sea as one stretched quad).
TEST(Mesh, NoTwoMeshesShareAVersion) {
  auto build = [] {
    auto m = std::make_unique<Mesh>("grid");
    m->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m->set_indices({0, 1, 2});
    return m;
  };
  auto first = build();
  const auto seen = first->version();
  // Freed before the next build, so the allocator may hand out the same address again; only the
  // version then tells the two apart.
  first.reset();
  EXPECT_NE(build()->version(), seen);
  // Both temporaries live until the end of the statement, so this compares two meshes that exist
  // together.
  EXPECT_NE(build()->version(), build()->version());
}

TEST(Params, TextureTilingAndOffsetAreKeptPerTexture) {
  Material mat("caustics");
  EXPECT_FALSE(mat.has_property("wv_Pattern0"));
  EXPECT_EQ(mat.params().get_texture_scale("wv_Pattern0"), glm::vec2(1, 1));
  mat.params().set_texture("wv_Pattern0", "sea/caustics0");
  mat.params().set_texture_scale("wv_Pattern0", {4, 2});
  mat.params().set_texture_offset("wv_Pattern0", {0.25f, 0.5f});
  mat.params().set_texture("wv_Pattern0", "sea/caustics1");
  EXPECT_EQ(mat.params().get_texture_scale("wv_Pattern0"), glm::vec2(4, 2))
      << "a new picture keeps the tiling";
  EXPECT_EQ(mat.params().get_texture("wv_Pattern0")->path, "sea/caustics1");
  mat.params().set_float("wv_SunPow", 3);
  // The fallback 7 differs from the stored 3, so a silent conversion would show.
  EXPECT_EQ(mat.params().get_vector("wv_SunPow", glm::vec4(7)), glm::vec4(7)) << "a float is not a vector";
  EXPECT_EQ(mat.params().get_float("wv_SunPow"), 3);
}

TEST(Params, MaterialFromSceneFileSettings) {
  auto m = material_from_json(nlohmann::json::parse(R"({
    "shader": "sea", "blend": "alpha",
    "floats": {"wv_FresnelPow": 4.5},
    "vectors": {"wv_SunColor": [1, 0.5, 0]},
    "textures": {"wv_Pattern0": {"path": "sea/caustics0", "scale": [3, 3]}, "sky": "sky/0"}})"));
  EXPECT_EQ(m->shader(), "sea");
  EXPECT_EQ(m->blend(), BlendMode::Alpha);
  EXPECT_EQ(m->params().get_float("wv_FresnelPow"), 4.5f);
  // Three numbers are enough: the fourth component is filled with 1.
  EXPECT_EQ(m->params().get_vector("wv_SunColor"), glm::vec4(1, 0.5f, 0, 1));
  EXPECT_EQ(m->params().get_texture_scale("wv_Pattern0"), glm::vec2(3, 3));
  EXPECT_EQ(m->params().get_texture("sky")->path, "sky/0");
  EXPECT_THROW(material_from_json(nlohmann::json::parse(R"({"blend":"multiply"})")), std::invalid_argument);
  EXPECT_THROW(material_from_json(nlohmann::json::parse(R"({"vectors":{"a":[1]}})")), std::invalid_argument);
  EXPECT_THROW(material_from_json(nlohmann::json::parse(R"({"colour":[1,1,1]})")), std::invalid_argument);
}

TEST(CameraHooks, RunInOrderAndMayRemoveThemselvesWhileRunning) {
  engine::Engine eng;
  Camera* cam = nullptr;
  eng.scenes().set_builder([&](engine::Scene& s) { cam = &s.create("c").add_component<Camera>(); });
  eng.scenes().load("S");
  CameraHooks hooks;
  std::vector<std::string> log;
  // Declared ahead of the hook, which captures it by reference: the handle is known only after the
  // add returns, and the hook first runs later.
  CameraHooks::Handle once = 0;
  hooks.add_before_cull([&](Camera&) { log.push_back("a"); });
  once = hooks.add_before_cull([&](Camera&) {
    log.push_back("once");
    hooks.remove(once);
  });
  hooks.add_after_draw([&](Camera& c) { log.push_back(c.object().name() + ":after"); });
  hooks.run_before_cull(*cam);
  hooks.run_after_draw(*cam);
  hooks.run_before_cull(*cam);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "once", "c:after", "a"}));
  EXPECT_EQ(hooks.size(), 2u);
}

}  // namespace

namespace {

TEST(BuiltInMeshes, TheCubeHasAFaceOfItsOwnPerSideFacingOutwards) {
  const auto cube = engine::render::make_cube_mesh();
  ASSERT_EQ(cube->vertex_count(), 24u);
  ASSERT_EQ(cube->indices().size(), 36u);
  EXPECT_EQ(cube->bounds().size, glm::vec3(1));
  for (std::size_t t = 0; t < 36; t += 3) {
    const glm::vec3 a = cube->positions()[cube->indices()[t]], b = cube->positions()[cube->indices()[t + 1]],
                    c = cube->positions()[cube->indices()[t + 2]];
    const glm::vec3 n = cube->normals()[cube->indices()[t]];
    // Each side of a unit cube about the origin lies 0.5 from it, so a point on the side dotted
    // with its outward unit normal gives 0.5; an inward normal would give -0.5.
    EXPECT_NEAR(glm::dot((a + b + c) / 3.0f, n), 0.5f, 1e-6) << "on its side of the cube";
    EXPECT_GT(glm::length(glm::cross(b - a, c - a)), 0.1f) << "not degenerate";
  }
  engine::render::MeshFilter f;
  f.configure({{"mesh", "cube"}});
  EXPECT_EQ(f.mesh->name(), "Cube");
  EXPECT_THROW(f.configure({{"mesh", "sphere"}}), std::invalid_argument);
}

}  // namespace
