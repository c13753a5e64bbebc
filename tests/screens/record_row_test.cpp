// Recent-record rows: rig columns for level-1 rods only, and the VIP word in their place.
#include <gtest/gtest.h>

#include "screen_strings.h"
#include "screens/records/record_row.h"
#include "state/variables.h"

namespace game::screens {
namespace {
using test::S;

// Checks how one comma-separated record line becomes the texts of a row. SetUp fills just the
// table entries that the lines refer to and gives each a different string number, so an expected
// S(n) shows which table the name came from. The other entries keep their defaults.
class RecordRows : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come first: it replaces the whole variables object and would wipe the tables filled
    // below.
    test::use_numbered_strings();
    auto& v = variables;
    v.fishlist.resize(3);
    v.fishlist[2].name = 102;
    v.fishlist[2].src = "fish/bream";
    v.maplist.resize(6);
    v.maplist[5].name = 65;
    v.rodlist.resize(4);
    v.rodlist[3].name = 203;
    v.floatlist.resize(2);
    v.floatlist[1].name = 151;
    v.weightlist.resize(2);
    v.weightlist[1].name = 251;
    v.hooklist.resize(2);
    v.hooklist[1].name = 351;
  }
};

TEST_F(RecordRows, LevelOneRodShowsTheRig) {
  // The fields in order: date, player, fish 2, size 45, points 120, map 5, rod 3, depth 7, three
  // rig numbers of 1, and rod level 1.
  const RecordRow row = record_row("2021-01-02,Kim,2,45,120,5,3,7,1,1,1,1");
  EXPECT_EQ(row.date, "2021-01-02");
  EXPECT_EQ(row.player, "Kim");
  EXPECT_EQ(row.fish_picture, "fish/bream");
  EXPECT_EQ(row.fishname, S(102));
  EXPECT_EQ(row.fishsize, "45 cm");
  EXPECT_EQ(row.fishpoint, "120");
  EXPECT_EQ(row.mapname, S(65));
  EXPECT_EQ(row.rod_name, S(203) + " Lv 1");
  EXPECT_EQ(row.water_level, "7.0 m");
  EXPECT_EQ(row.float_name, S(151));
  EXPECT_EQ(row.weight, S(251));
  EXPECT_EQ(row.hook, S(351));
  EXPECT_EQ(row.myword, std::nullopt);
}

TEST_F(RecordRows, RigColumnsEmptyForOtherLevelsAndUnderAVipWord) {
  const RecordRow level2 = record_row("d,Kim,2,45,120,5,3,7,1,1,1,2");
  EXPECT_EQ(level2.rod_name, S(203) + " Lv 2");
  // The joined text is empty only if all four columns are.
  EXPECT_EQ(level2.water_level + level2.float_name + level2.weight + level2.hook, "");

  // A word of "0" means no word, even with a colour after it, so the rig columns stay filled.
  const RecordRow no_word = record_row("d,Kim,2,45,120,5,3,7,1,1,1,1,0,ff0000");
  EXPECT_EQ(no_word.myword, std::nullopt);
  EXPECT_EQ(no_word.water_level, "7.0 m");

  const RecordRow word = record_row("d,Kim,2,45,120,5,3,7,1,1,1,1,hello,ff0000");
  EXPECT_EQ(word.myword, "<color=#ff0000>hello</color>");
  EXPECT_EQ(word.water_level + word.float_name + word.weight + word.hook, "");
}

TEST_F(RecordRows, PointsCarryThousandsSeparators) {
  struct Case {
    const char* points;
    const char* shown;
  } cases[] = {{"120", "120"}, {"2900", "2,900"}, {"1234567", "1,234,567"}, {"x9", "x9"}, {"", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(record_row(std::string("d,Kim,2,45,") + c.points + ",5,3,7,1,1,1,1").fishpoint, c.shown)
        << c.points;
}

TEST_F(RecordRows, NumbersOutsideTheTablesGiveEmptyNames) {
  // Fish 99 lies past the three entries, map "x" is not a number and rod -1 is negative. The line
  // also ends before the rig and level fields, which must not fail either.
  const RecordRow row = record_row("d,Kim,99,45,120,x,-1");
  EXPECT_EQ(row.fishname, "");
  EXPECT_EQ(row.fish_picture, "");
  EXPECT_EQ(row.mapname, "");
  EXPECT_EQ(row.rod_name, "") << "no rod and no level";
}

}  // namespace
}  // namespace game::screens
