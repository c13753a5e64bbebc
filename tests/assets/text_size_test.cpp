// Every text of the scene files, row templates and shared layers is at least 14 px high in a wide 1280 x 720
// desktop window, where the 720 x 1280 canvas is drawn at 720 / 1280 of its size: a font size
// of 25 canvas units, after the scales of the object and its parents and any "<size=N>" tag.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kSmallestFontSize = 25;  // 14.06 px at 720 / 1280
// No text is exempt: every label a scene shows is meant to be read. A text drawn only as
// decoration would be listed here by its file and path, with the reason.

struct SmallText {
  std::string where;  // file: object path
  double size;
};

double scale_y(const json& object) {
  const json& transform = object.value("transform", json::object());
  if (!transform.contains("scale")) return 1;
  return std::abs(transform.at("scale").at(1).get<double>());
}

// The font sizes a text's own size and its "<size=N>" tags set.
std::vector<double> sizes_of(const json& text) {
  std::vector<double> sizes{text.value("font_size", 14.0)};
  static const std::regex tag("<size=([0-9.]+)>");
  const std::string words = text.value("text", "");
  for (std::sregex_iterator it(words.begin(), words.end(), tag), end; it != end; ++it)
    sizes.push_back(std::stod((*it)[1]));
  return sizes;
}

void collect(const json& object, const std::string& file, const std::string& parent, double scale,
             std::vector<SmallText>& small) {
  if (object.contains("include")) return;  // a shared layer, checked as a file of its own
  const std::string path = parent.empty() ? object.at("name").get<std::string>()
                                          : parent + "/" + object.at("name").get<std::string>();
  scale *= scale_y(object);
  std::vector<const json*> texts;
  for (const char* widget : {"text", "input_field"})
    if (object.contains(widget)) texts.push_back(&object.at(widget));
  if (object.contains("components"))
    for (const json& component : object.at("components"))
      if (component.contains("settings") && component.at("settings").contains("font_size"))
        texts.push_back(&component.at("settings"));
  for (const json* text : texts)
    for (double size : sizes_of(*text))
      if (size * scale < kSmallestFontSize - 1e-6) small.push_back({file + ": " + path, size * scale});
  for (const json& child : object.value("children", json::array())) collect(child, file, path, scale, small);
}

std::vector<SmallText> small_texts_in(const fs::path& file) {
  const json doc = json::parse(engine::Resources::read_file(file));
  std::vector<SmallText> small;
  const std::string name = file.parent_path().filename().string() + "/" + file.filename().string();
  if (doc.contains("object")) collect(doc.at("object"), name, "", 1, small);
  for (const json& object : doc.value("objects", json::array())) collect(object, name, "", 1, small);
  return small;
}

TEST(TextSize, EveryTextReadsAtFourteenPixelsInAWideWindow) {
  const engine::Resources resources = engine::Resources::from_environment();
  int files = 0;
  for (const char* folder : {"scenes", "prefab", "layers"}) {
    for (const auto& entry : fs::directory_iterator(resources.roots()[0] / folder)) {
      if (entry.path().extension() != ".json") continue;
      ++files;
      for (const SmallText& t : small_texts_in(entry.path()))
        ADD_FAILURE() << t.where << " is " << t.size << " units high; the smallest is " << kSmallestFontSize;
    }
  }
  EXPECT_GT(files, 10) << "the scene files were not found";
}

// The check itself: scales of parents, rich-text tags, input fields and texts attached as
// components are all counted.
TEST(TextSize, SmallTextsAreFoundWhereverTheySit) {
  const fs::path dir = fs::temp_directory_path() / "saltline_text_size_test";
  fs::create_directories(dir / "scenes");
  struct Case {
    const char* object;
    bool small;
  } cases[] = {
      {R"({"name": "a", "text": {"font_size": 25}})", false},
      {R"({"name": "a", "text": {"font_size": 24}})", true},
      {R"({"name": "a", "text": {}})", true},  // the default size, 14
      {R"({"name": "a", "transform": {"scale": [1, 0.5]}, "children": [{"name": "b", "text": {"font_size": 40}}]})",
       true},
      {R"({"name": "a", "transform": {"scale": [1, 1.6]}, "children": [{"name": "b", "text": {"font_size": 16}}]})",
       false},
      {R"({"name": "a", "text": {"font_size": 30, "text": "big <size=20>small</size>"}})", true},
      {R"({"name": "a", "input_field": {"font_size": 20}})", true},
      {R"({"name": "a", "components": [{"type": "Text", "settings": {"font_size": 18}}]})", true},
      {R"({"name": "a", "children": [{"include": "layers/error_layer"}, {"name": "b", "text": {"font_size": 20}}]})",
       true},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / "scenes" / "case.json";
    std::ofstream(file) << R"({"objects": [)" << c.object << "]}";
    EXPECT_EQ(!small_texts_in(file).empty(), c.small) << c.object;
  }
  fs::remove_all(dir);
}

}  // namespace
