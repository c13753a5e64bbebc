// Podium rows on one line: names measured in half-width units and cut with "…" to fit.
#include <gtest/gtest.h>

#include "fishing/podium_text.h"

namespace {

using namespace game::fishing;

TEST(PodiumText, WideCharactersCountTwice) {
  struct Case {
    const char* text;
    int units;
  } cases[] = {
      {"", 0},       {"Kai", 3},    {"김민지", 6}, {"ハルト", 6},
      {"陳偉倫", 6}, {"Ｋａｉ", 6}, {"Kai 김", 6}, {"\xE9", 1} /* a stray byte */,
      {"Zoë", 3},    {"𠀋", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(text_units(c.text), c.units) << c.text;
}

TEST(PodiumText, LongNamesAreCutToFitTheRowWithThePointsWhole) {
  struct Case {
    const char* name;
    const char* points;
    const char* line;
  } cases[] = {
      {"Kai", "300", "Kai  [300]"},
      {"Christopher Alexander", "9800", "Christophe…  [9800]"},
      {"김민지바다낚시왕", "12400", "김민지바…  [12400]"},
      {"Angler1", "120cm", "Angler1  [120cm]"},
      {"Wei-Lun Chen", "610", "Wei-Lun Chen  [610]"},  // exactly the room
      {"", "0", "  [0]"},
  };
  for (const Case& c : cases) {
    const std::string line = podium_line(c.name, c.points);
    EXPECT_EQ(line, c.line);
    EXPECT_LE(text_units(line), kPodiumLineUnits) << line;
  }
}

}  // namespace
