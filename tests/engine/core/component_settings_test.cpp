// Declared component settings: values reach members, setters and a base class's members in
// the file's order; an unknown setting is refused naming the known ones, and a value of the
// wrong type naming the setting and what it must be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_settings.h"

namespace {

using nlohmann::json;

// Tries declared settings on a small component: Gauge lists its settings once, and configure
// applies a JSON object to its members, its setter, a custom reader and a member inherited from
// Base. One test feeds good values and checks where they land; the other feeds one bad value at a
// time and compares the whole error text. The calls list records the setter and the custom reader,
// whose order could not be seen otherwise.
struct Base : engine::Component {
  bool shown_first = false;
};

struct Gauge : Base {
  // The defaults differ from zero and empty, so a setting that was wrongly overwritten shows up.
  int count = 3;
  std::uint32_t mask = 0xFFFFFFFFu;
  float speed = 1.5f;
  std::string label = "none";
  std::vector<int> lines;
  glm::vec3 centre{0.0f};
  std::vector<std::string> calls;  // the setter's and the custom reader's, in order
  std::string_view type_name() const override { return "Gauge"; }
  void set_scale(float s) { calls.push_back("scale " + std::to_string(static_cast<int>(s))); }
  void configure(const json& s) override {
    // Built on the first configure and shared by all gauges. The order of this list is also the
    // order of the known names in the refusal of "cuont", so moving an entry changes that message.
    static const engine::ComponentSettings<Gauge> kSettings({
        engine::setting("shown_first", &Base::shown_first),
        engine::setting("count", &Gauge::count),
        engine::setting("mask", &Gauge::mask),
        engine::setting("speed", &Gauge::speed),
        engine::setting("label", &Gauge::label),
        engine::setting("lines", &Gauge::lines),
        engine::setting("centre", &Gauge::centre),
        engine::setting("scale", &Gauge::set_scale),
        engine::custom_setting<Gauge>("mode",
                                      [](Gauge& g, const json& v, const std::string& where) {
                                        std::string mode;
                                        // Passing where on lets the shared reader name the
                                        // setting, as in "Gauge.mode must be a text, got null".
                                        engine::read_setting(v, where, mode);
                                        g.calls.push_back("mode " + mode);
                                      }),
    });
    kSettings.apply(*this, s);
  }
};

TEST(ComponentSettings, FillMembersSettersAndTheBaseInTheFilesOrder) {
  Gauge g;
  g.configure(json::parse(R"({"mode": "fast", "shown_first": true, "count": -7, "mask": 4294967295,
      "speed": 2, "label": "depth", "lines": [1, 2], "centre": [1, 2.5, -3], "scale": 4})"));
  EXPECT_TRUE(g.shown_first);
  EXPECT_EQ(g.count, -7);
  EXPECT_EQ(g.mask, 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(g.speed, 2.0f);
  EXPECT_EQ(g.label, "depth");
  EXPECT_EQ(g.lines, (std::vector<int>{1, 2}));
  EXPECT_EQ(g.centre, glm::vec3(1, 2.5f, -3));
  // scale is declared before mode, yet mode is applied first: the order comes from the JSON
  // object, not from the declared list.
  EXPECT_EQ(g.calls, (std::vector<std::string>{"mode fast", "scale 4"}));

  Gauge untouched;  // no settings: every default stays
  // A null value counts as no settings, while other values that are not objects, such as [1], are
  // refused.
  untouched.configure(json());
  untouched.configure(json::object());
  EXPECT_EQ(untouched.count, 3);
  EXPECT_EQ(untouched.label, "none");
}

TEST(ComponentSettings, RefuseUnknownSettingsAndWrongTypesNamingThem) {
  // The number cases sit outside the ranges: 3000000000 is above the largest int, 2147483647, and
  // 1e300 is above the largest float. An error inside a list names the element, counted from 0, as
  // in "Gauge.lines[1]".
  const struct {
    const char* settings;
    const char* refusal;
  } cases[] = {
      {R"({"cuont": 1})",
       "no setting \"cuont\" (known: shown_first, count, mask, speed, label, lines, "
       "centre, scale, mode)"},
      {R"({"count": 1.5})", "Gauge.count must be a whole number, got 1.5"},
      {R"({"count": 3000000000})", "Gauge.count must be a whole number, got 3000000000"},
      {R"({"mask": -1})", "Gauge.mask must be a whole number from 0 to 2^32-1, got -1"},
      {R"({"shown_first": 1})", "Gauge.shown_first must be true or false, got 1"},
      {R"({"speed": "fast"})", "Gauge.speed must be a number, got \"fast\""},
      {R"({"speed": 1e300})", "Gauge.speed must be a number, got 1e+300"},
      {R"({"label": 5})", "Gauge.label must be a text, got 5"},
      {R"({"lines": [1, "two"]})", "Gauge.lines[1] must be a whole number, got \"two\""},
      {R"({"centre": [1, 2]})", "Gauge.centre must be [x, y, z], got [1,2]"},
      {R"({"scale": true})", "Gauge.scale must be a number, got true"},
      {R"({"mode": null})", "Gauge.mode must be a text, got null"},
      {R"([1])", "Gauge settings must be an object, got [1]"},
  };
  for (const auto& c : cases) {
    Gauge g;
    try {
      g.configure(json::parse(c.settings));
      // Reached only when configure did not throw.
      ADD_FAILURE() << c.settings << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.refusal) << c.settings;
    }
  }
}

}  // namespace
