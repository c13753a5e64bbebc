// The list rows of the social screens (mailbox, recent records, fish book, rankings) are one
// card style: each row template wears the shared panel layer and no picture of its own, and
// every text on it reads at 4.5:1 or better against that panel.
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "picture_pixels.h"

namespace {

using nlohmann::json;

constexpr double kMinContrast = 4.5;
constexpr const char* kPanelLayer = "layers/list_row_panel";
const char* const kSocialRows[] = {"prefab/mail", "prefab/record", "prefab/fish", "prefab/player"};

json read_asset(const engine::Resources& resources, const std::string& name) {
  const auto file = resources.find(name, {".json"});
  if (!file) throw std::runtime_error(name + ".json is not among the assets");
  return json::parse(engine::Resources::read_file(*file));
}

// A widget's colour, or `fallback` (the widget's own default) when it gives none.
glm::dvec4 colour_of(const json& widget, const json& fallback) {
  const json c = widget.value("color", fallback);
  return {c.at(0).get<double>(), c.at(1).get<double>(), c.at(2).get<double>(),
          c.size() > 3 ? c.at(3).get<double>() : 1};
}

// The panel as drawn: its tint times the middle of its picture.
glm::dvec3 panel_colour(const engine::Resources& resources) {
  const json image = read_asset(resources, kPanelLayer).at("object").at("image");
  const auto png = resources.find(image.at("sprite").get<std::string>(), {".png"});
  if (!png) throw std::runtime_error("no picture " + image.at("sprite").get<std::string>());
  const asset_test::Rgba px = asset_test::read_png(*png).at_share(0.5, 0.5);
  return glm::dvec3(colour_of(image, json::array({1, 1, 1, 1}))) * (glm::dvec3(px.r, px.g, px.b) / 255.0);
}

void each_text(const json& o, const std::string& path, const auto& visit) {
  if (o.contains("text")) visit(path, o.at("text"));
  if (o.contains("children"))
    for (const json& c : o.at("children"))
      if (c.contains("name")) each_text(c, path + "/" + c.at("name").get<std::string>(), visit);
}

TEST(ListRows, EverySocialRowWearsTheSharedPanel) {
  const engine::Resources resources = engine::Resources::from_environment();
  for (const char* name : kSocialRows) {
    const json row = read_asset(resources, name).at("object");
    EXPECT_FALSE(row.contains("image")) << name << " draws a panel of its own";
    ASSERT_TRUE(row.contains("children") && !row.at("children").empty()) << name;
    EXPECT_EQ(row.at("children").at(0).value("include", ""), kPanelLayer)
        << name << ": the shared panel is not its first child";
  }
}

TEST(ListRows, EveryRowTextReadsOnThePanel) {
  const engine::Resources resources = engine::Resources::from_environment();
  const glm::dvec3 panel = panel_colour(resources);
  int checked = 0;
  for (const char* name : kSocialRows) {
    const json row = read_asset(resources, name).at("object");
    each_text(row, name, [&](const std::string& path, const json& text) {
      const glm::dvec4 c = colour_of(text, json::array({0.196, 0.196, 0.196, 1}));
      const glm::dvec3 drawn = glm::dvec3(c) * c.a + panel * (1 - c.a);
      EXPECT_GE(asset_test::contrast(drawn, panel), kMinContrast) << path;
      ++checked;
    });
  }
  EXPECT_GT(checked, 15);
}

}  // namespace
