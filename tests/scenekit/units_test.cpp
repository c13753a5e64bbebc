// Measures and levels as the screens write them: one decimal for metres, whole centimetres,
// "Lv N", and server text that is not a number kept as it is.
#include <gtest/gtest.h>

#include "scenekit/units.h"

namespace {

TEST(Units, MeasuresAndLevelsHaveOneStyle) {
  struct Case {
    std::string written, expected;
  } cases[] = {
      {game::scenekit::metres(13.0), "13.0 m"},
      {game::scenekit::metres(0.25), "0.3 m"},
      {game::scenekit::metres(1234.5), "1,234.5 m"},
      {game::scenekit::metres(std::string_view("7")), "7.0 m"},
      {game::scenekit::metres(std::string_view("7.25")), "7.3 m"},
      {game::scenekit::metres(std::string_view("deep")), "deep m"},
      {game::scenekit::metres(std::string_view("7x")), "7x m"},
      {game::scenekit::metres(std::string_view("")), ""},
      {game::scenekit::metre_range(5.2, 9.2), "5.2 ~ 9.2 m"},
      {game::scenekit::metre_range(1, 40), "1.0 ~ 40.0 m"},
      {game::scenekit::centimetres(30), "30 cm"},
      {game::scenekit::centimetres(std::string_view("45")), "45 cm"},
      {game::scenekit::centimetres(std::string_view("52.5")), "52.5 cm"},
      {game::scenekit::centimetres(std::string_view("120cm")), "120 cm"},
      {game::scenekit::centimetres(std::string_view("120 cm")), "120 cm"},
      {game::scenekit::centimetres(std::string_view("")), ""},
      {game::scenekit::level_text(1), "Lv 1"},
      {game::scenekit::level_text(std::string_view("12")), "Lv 12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

}  // namespace
