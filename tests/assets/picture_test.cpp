// Checks on the generated pictures themselves: clear edges where a picture stands free,
// reflections on their land's side, float bodies in their shop colour, real and distinct flags.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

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
