// Checks on the generated pictures themselves: clear edges where a picture stands free,
// reflections on their land's side, float bodies in their shop colour, real and distinct flags.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "names.h"
#include "picture_pixels.h"
#include "pictures.h"

namespace {

namespace fs = std::filesystem;
using asset_test::Pixels;
using asset_test::Rgba;

struct Generated {
  engine::Resources resources = engine::Resources::from_environment();
  assetgen::AssetList list = assetgen::collect_assets(resources.roots()[0]);
  Pixels read(const std::string& path) const {
    return asset_test::read_png(resources.roots()[1] / (path + ".png"));
  }
};

double colour_distance(const Rgba& a, const Rgba& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

TEST(GeneratedPictures, FreeStandingPicturesKeepATransparentBorder) {
  const Generated g;
  for (const auto& p : g.list.pictures) {
    if (assetgen::picture_layout(p).touches_edges) continue;
    EXPECT_LE(asset_test::max_edge_alpha(g.read(p.path)), 8)
        << p.path << " (" << p.source << ") touches its edge";
  }
}

// Rows of a table (the header dropped), for the picture columns the checks pair up.
std::vector<std::vector<std::string>> rows_of(const Generated& g, const char* table) {
  return assetgen::table_rows(
      engine::Resources::read_file(g.resources.roots()[0] / "tables" / (std::string(table) + ".tsv")));
}

// How the fishing scene turns the reflection: its "sea_land" object's x scale (-1 mirrors it).
double reflection_x_scale(const Generated& g) {
  const auto scene = nlohmann::json::parse(
      engine::Resources::read_file(g.resources.roots()[0] / "scenes" / "Main_scene.json"));
  double scale = 1;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
    if (j.is_object()) {
      if (j.value("name", "") == "sea_land" && j.contains("transform") && j["transform"].contains("scale"))
        scale = j["transform"]["scale"][0].get<double>();
      for (const auto& item : j.items()) walk(item.value());
    } else if (j.is_array()) {
      for (const auto& e : j) walk(e);
    }
  };
  walk(scene);
  return scale;
}

TEST(GeneratedPictures, EachReflectionLiesUnderItsLand) {
  const Generated g;
  const bool mirrored = reflection_x_scale(g) < 0;
  for (const auto& row : rows_of(g, "maplist")) {
    const Pixels land = g.read(row.at(2)), sea = g.read(row.at(3));
    const auto l = asset_test::opaque_centre(land);
    auto s = asset_test::opaque_centre(sea);
    if (mirrored) s.x = 1 - s.x;  // as the player sees it
    // The land stands on the waterline (the bottom edge); the reflection hangs from it (top edge)
    // and lies on the same side of the picture.
    EXPECT_NEAR(l.x, s.x, 0.06) << row.at(3) << " is not under " << row.at(2);
    EXPECT_GT(l.y, 0.5) << row.at(2) << " does not stand on the waterline";
    EXPECT_LT(s.y, 0.5) << row.at(3) << " does not hang from the waterline";
  }
}

TEST(GeneratedPictures, EachFloatBodyIsTheColourOfItsShopPicture) {
  const Generated g;
  for (const auto& row : rows_of(g, "floatlist")) {
    const Rgba picture = asset_test::main_colour(g.read(row.at(1)));
    const Rgba texture = asset_test::main_colour(g.read(row.at(8)));
    EXPECT_LT(colour_distance(picture, texture), 40)
        << row.at(8) << " is (" << texture.r << "," << texture.g << "," << texture.b << "), " << row.at(1)
        << " is (" << picture.r << "," << picture.g << "," << picture.b << ")";
  }
}

TEST(GeneratedPictures, FlagsAreRealAndDistinct) {
  const Generated g;
  std::map<std::string, Pixels> flags;
  for (const auto& p : g.list.pictures)
    if (p.kind == assetgen::PictureKind::Flag) flags.emplace(assetgen::leaf_of(p.path), g.read(p.path));
  ASSERT_GE(flags.size(), 50u);
  // Known flags: the main colour, and a colour found at a telling point.
  const auto near = [](const Rgba& c, int r, int gr, int b) {
    return colour_distance(c, {r, gr, b, 255}) < 90;
  };
  EXPECT_TRUE(near(asset_test::main_colour(flags.at("BR")), 0, 150, 60)) << "Brazil is mostly green";
  EXPECT_TRUE(near(flags.at("BR").at_share(0.5, 0.28), 250, 210, 0)) << "Brazil has its yellow rhombus";
  EXPECT_TRUE(near(asset_test::main_colour(flags.at("CH")), 230, 30, 30)) << "Switzerland is red";
  EXPECT_TRUE(near(flags.at("CH").at_share(0.5, 0.5), 255, 255, 255)) << "with a white cross in the middle";
  EXPECT_TRUE(near(flags.at("GB").at_share(0.5, 0.5), 220, 30, 50)) << "the Union Jack's red cross";
  const auto share_near = [&](const Pixels& p, int r, int gr, int b) {
    double n = 0;
    for (const Rgba& c : p.data) n += c.a > 200 && near(c, r, gr, b);
    return n / p.data.size();
  };
  EXPECT_GT(share_near(flags.at("GB"), 20, 40, 120), 0.12) << "the Union Jack has blue fields";
  EXPECT_GT(share_near(flags.at("GB"), 245, 245, 245), 0.12) << "with white crosses";
  // No two flags alike: mean colour difference over the picture.
  for (auto a = flags.begin(); a != flags.end(); ++a)
    for (auto b = std::next(a); b != flags.end(); ++b) {
      double diff = 0;
      for (std::size_t i = 0; i < a->second.data.size(); ++i)
        diff += colour_distance(a->second.data[i], b->second.data[i]);
      EXPECT_GT(diff / a->second.data.size(), 12) << "flag/" << a->first << " looks like flag/" << b->first;
    }
}

}  // namespace
