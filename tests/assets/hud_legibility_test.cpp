// The fishing HUD's texts read at 4.5:1 or better (the WCAG ratio of relative luminances)
// against the panel behind each, whatever sky or sea shows through the panel: the colours the
// scene file gives, on the generated panel pictures, and the colours the HUD sets by state.
// The cues that show together at a strike do not overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "fishing/hud_colours.h"
#include "picture_pixels.h"

namespace {

using nlohmann::json;
namespace colours = game::fishing::hud_colours;

constexpr double kMinContrast = 4.5;
// The parts of the fishing screen that make up its HUD (children of the scene's Canvas).
const char* const kHudParts[] = {"status",   "windtide",  "tension",      "main_button", "net_button",
                                 "btn_exit", "league_ui", "ranking_info", "fish_on",     "grandpa_back"};

using asset_test::contrast;
glm::dvec3 over(glm::dvec4 top, glm::dvec3 under) { return glm::dvec3(top) * top.a + under * (1 - top.a); }

glm::dvec4 colour_of(const json& part, const char* key) {
  const json& c = part.at(key).value("color", json::array({1, 1, 1, 1}));
  return {c.at(0).get<double>(), c.at(1).get<double>(), c.at(2).get<double>(),
          c.size() > 3 ? c.at(3).get<double>() : 1};
}

struct Hud {
  engine::Resources resources = engine::Resources::from_environment();
  json scene;
  Hud() {
    const auto file = resources.find("scenes/Main_scene", {".json"});
    if (!file) throw std::runtime_error("scenes/Main_scene.json is not among the assets");
    scene = json::parse(engine::Resources::read_file(*file));
  }
  // A panel as drawn: its tint times the middle of its picture (the picture holds the text).
  glm::dvec4 panel(const json& object) const {
    glm::dvec4 c = colour_of(object, "image");
    const std::string sprite = object.at("image").value("sprite", "");
    if (!sprite.empty()) {
      const auto png = resources.find(sprite, {".png"});
      if (!png) throw std::runtime_error("no picture " + sprite);
      const asset_test::Rgba px = asset_test::read_png(*png).at_share(0.5, 0.5);
      c *= glm::dvec4(px.r, px.g, px.b, px.a) / 255.0;
    }
    return c;
  }
  // The worst contrast of a text colour on a panel over backdrops from black to white.
  static double worst(glm::dvec4 text, glm::dvec4 panel) {
    double least = 1e9;
    for (int i = 0; i <= 20; ++i) {
      const glm::dvec3 back = over(panel, glm::dvec3(i / 20.0));
      least = std::min(least, contrast(over(text, back), back));
    }
    return least;
  }
};

const json& children(const json& o) {
  static const json none = json::array();
  return o.contains("children") ? o.at("children") : none;
}

bool has_picture(const json& o) { return o.contains("image") && colour_of(o, "image").a > 0; }

// Every text under `o` with the panel it is drawn on: its own picture, else its nearest "back"
// plate drawn before it among its siblings (a plate the HUD shows with its text), else its
// nearest ancestor with a picture.
void collect(const json& o, const std::string& path, std::vector<const json*> chain,
             std::vector<std::pair<std::string, std::optional<json>>>& out) {
  chain.push_back(&o);
  if (o.contains("text")) {
    std::optional<json> panel;
    if (has_picture(o)) panel = o;  // a label on its own plate
    for (auto it = chain.rbegin() + 1; it != chain.rend() && !panel; ++it) {
      const json& parent = **it;
      const json& child = **(it - 1);
      for (const json& sibling : children(parent)) {
        if (&sibling == &child) break;
        if (sibling.value("name", "").starts_with("back") && has_picture(sibling)) panel = sibling;
      }
      if (!panel && has_picture(parent)) panel = parent;  // shown whenever the text is
    }
    out.emplace_back(path, panel);
  }
  for (const json& c : children(o)) collect(c, path + "/" + c.value("name", ""), chain, out);
}

const json& child(const json& o, const std::string& name) {
  for (const json& c : children(o))
    if (c.value("name", "") == name) return c;
  throw std::runtime_error("no child " + name + " under " + o.value("name", "?"));
}

const json& canvas(const json& scene) {
  for (const json& o : scene.at("objects"))
    if (o.value("name", "") == "Canvas") return o;
  throw std::runtime_error("the scene has no Canvas");
}

TEST(HudContrast, EveryHudTextInTheSceneReadsOnItsPanel) {
  const Hud hud;
  int checked = 0;
  for (const char* part : kHudParts) {
    const json& root = child(canvas(hud.scene), part);
    std::vector<std::pair<std::string, std::optional<json>>> texts;
    collect(root, part, {}, texts);
    for (const auto& [path, panel] : texts) {
      if (!panel) {
        ADD_FAILURE() << path << " floats over the scene with no panel behind it";
        continue;
      }
      const json* text = &root;
      for (std::size_t from = path.find('/'); from != std::string::npos;) {
        const std::size_t to = path.find('/', from + 1);
        text = &child(*text, path.substr(from + 1, to == std::string::npos ? to : to - from - 1));
        from = to;
      }
      const double ratio = Hud::worst(colour_of(*text, "text"), hud.panel(*panel));
      EXPECT_GE(ratio, kMinContrast) << path << " on " << panel->value("name", "");
      ++checked;
    }
  }
  EXPECT_GT(checked, 20) << "the HUD's texts were found";
}

TEST(HudContrast, TheColoursTheHudSetsByStateReadOnTheirPanels) {
  const Hud hud;
  const json& scene_canvas = canvas(hud.scene);
  const glm::dvec4 status = hud.panel(child(scene_canvas, "status"));
  const json& zone = child(child(scene_canvas, "tension"), "zone_safe");
  const glm::dvec4 pill = hud.panel(child(zone, "back"));
  struct Case {
    const char* what;
    glm::vec4 text;
    glm::dvec4 panel;
  } cases[] = {
      {"depth settled", colours::kDepthSettled, status},
      {"depth sinking", colours::kDepthSinking, status},
      {"slack", colours::kSlack, status},
      {"slack reeled tight", colours::kSlackTight, status},
      {"slack hanging loose", colours::kSlackLoose, status},
      {"danger zone label", colours::kZoneDanger, pill},
      {"risky zone label", colours::kZoneRisky, pill},
      {"safe zone label", colours::kZoneSafe, pill},
      // The lit pill takes the zone's colour, opaque, under a dark label.
      {"lit danger zone", colours::kLitLabel, glm::dvec4(glm::dvec3(glm::vec3(colours::kZoneDanger)), 1)},
      {"lit risky zone", colours::kLitLabel, glm::dvec4(glm::dvec3(glm::vec3(colours::kZoneRisky)), 1)},
      {"lit safe zone", colours::kLitLabel, glm::dvec4(glm::dvec3(glm::vec3(colours::kZoneSafe)), 1)},
  };
  for (const Case& c : cases) EXPECT_GE(Hud::worst(glm::dvec4(c.text), c.panel), kMinContrast) << c.what;
}

// The rectangle of a centre-anchored Canvas child, canvas units from the canvas's centre:
// {bottom, top}.
std::pair<double, double> centred_span(const json& o) {
  const json& rect = o.at("rect");
  const json anchor = rect.value("anchor", json::array({0.5, 0.5}));
  const json pivot = rect.value("pivot", json::array({0.5, 0.5}));
  if (anchor != json::array({0.5, 0.5}))
    throw std::runtime_error(o.value("name", "?") + " is not centre-anchored");
  const double y = rect.at("position").at(1).get<double>(), h = rect.at("size").at(1).get<double>();
  const double bottom = y - pivot.at(1).get<double>() * h;
  return {bottom, bottom + h};
}

TEST(HudLayout, TheCuesOfAStrikeStackWithoutOverlapping) {
  // At a strike the "Fish on!" plate shows with the strike's word (HIT!, GREAT! or MISS) while
  // the bite's "+N%" may still be fading; their words are the same in every language, and the
  // plate's holds each language's words at its own size.
  const Hud hud;
  const json& scene_canvas = canvas(hud.scene);
  const char* const stack[] = {"fish_on", "effect_hit", "effect_sizeup"};  // top to bottom
  for (const char* same_slot : {"effect_great", "effect_miss"})
    EXPECT_EQ(centred_span(child(scene_canvas, same_slot)), centred_span(child(scene_canvas, "effect_hit")))
        << same_slot << " takes the strike word's place";
  for (std::size_t i = 0; i + 1 < std::size(stack); ++i) {
    const auto upper = centred_span(child(scene_canvas, stack[i]));
    const auto lower = centred_span(child(scene_canvas, stack[i + 1]));
    EXPECT_GE(upper.first, lower.second) << stack[i] << " overlaps " << stack[i + 1];
  }
}

TEST(HudContrast, TheMeasureIsTheWcagRatio) {
  EXPECT_NEAR(contrast({1, 1, 1}, {0, 0, 0}), 21, 1e-9);
  EXPECT_NEAR(contrast({0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}), 1, 1e-9);
  EXPECT_NEAR(contrast({1, 1, 1}, {0.4627, 0.4627, 0.4627}), 4.54, 0.01) << "#767676 on white";
  EXPECT_NEAR(Hud::worst({1, 1, 1, 1}, {0, 0, 0, 0}), 1, 1e-9) << "a clear panel over a white sky";
}

}  // namespace
