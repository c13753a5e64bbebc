// The loaders into game::variables: load order and emptying, reloading, the language of the
// strings, tutorial counts, and bad or missing tables leaving the lists as they were.
#include "state/loaders.h"

#include <gtest/gtest.h>

#include "state/variables.h"
#include "temp_assets.h"

namespace {

// One valid row of 22 fields separated by tabs, without a line end; the tests put the header and
// the line ends around it.
constexpr const char* kFishRow =
    "1\tfish/a\t1\t2\t2\t3.5\tFalse\t0\t5\tTrue\tFalse\tFalse\tFalse\t1\t1\t1\t1\t1\t0\t0\t0\t1";

class Loaders : public testing::Test {
 protected:
  void SetUp() override {
    // game::variables is global, so it is emptied before and after each test; otherwise lists
    // would carry over into the next one.
    game::reset_variables();
    assets.write_table("fishlist", std::string("h\n") + kFishRow + "\n" + kFishRow + "\n");
    // This row ends in CRLF while the other tables use LF, and it has to load all the same.
    assets.write_table("maplist", "h\n1\ta\tb\tc\t0.5\tTrue\tFalse\tFalse\tFalse\r\n");
    assets.write_table("skylist", "h\nsky\t#FFFFFF\t1\t1\t1\t#000000\t#000000\n");
    assets.write_table("rodlist", "h\n1\tr\t10\t100\t1\t1\t100\t0\t2\t3\t4\t1\n");
    assets.write_table("floatlist", "h\n1\tf\tt\t1\t10\t1\t0\t2\ttex\n");
    assets.write_table("weightlist", "h\n1\tw\tt\t1\t1\t0\t2\n");
    assets.write_table("hooklist", "h\n1\th\t0\t0\t1\t2\n");
    // Two rows start with 1 and three with 2, which the tutorial counts below rest on.
    assets.write_table("tutorial_list", "h\n1\t5\tnone\n1\t6\tnone\n2\t7\tnone\n2\t8\tnone\n2\t9\tui/x\n");
    assets.write_table("country_list", "code\nKR\nJ P\n");
    // Each text is the initial of its language and the row's id, so a wrong column or row shows at
    // once. K0 is in quotes to test that they are removed.
    assets.write_table("stringlist",
                       "id\tko\ten\tja\tzh-tw\tzh-cn\n0\t\"K0\"\tE0\tJ0\tT0\tS0\n1\tK1\tE1\tJ1\tT1\tS1\n");
  }
  void TearDown() override { game::reset_variables(); }

  test_support::TempAssets assets;
};

TEST_F(Loaders, LoadAllButStringsFillsEveryListAndReloadsFromEmpty) {
  // These two lists get an entry beforehand to show that the loader neither empties nor fills
  // them.
  game::variables.fishlist_now.push_back({});
  game::variables.stringlist.push_back({"kept"});
  // The second round finds the lists already full. Without emptying them first it would end with 4
  // fish instead of 2.
  for (int load = 0; load < 2; ++load) {
    game::load_all_tables_but_strings(assets.resources());
    const game::Variables& v = game::variables;
    EXPECT_EQ(v.fishlist.size(), 2u);
    EXPECT_EQ(v.maplist.size(), 1u);
    EXPECT_EQ(v.skylist.size(), 1u);
    EXPECT_EQ(v.rodlist.size(), 1u);
    EXPECT_EQ(v.floatlist.size(), 1u);
    EXPECT_EQ(v.weightlist.size(), 1u);
    EXPECT_EQ(v.hooklist.size(), 1u);
    EXPECT_EQ(v.tutorial_list.size(), 5u);
    EXPECT_EQ(v.tutorial_1_max, 2);
    // A running total, not the size of the second group: 2 rows + 3 rows = 5.
    EXPECT_EQ(v.tutorial_2_max, 5);
    ASSERT_EQ(v.countrylist.size(), 2u);
    // The space inside the code is kept.
    EXPECT_EQ(v.countrylist[1].country_code, "J P");
  }
  EXPECT_EQ(game::variables.fishlist_now.size(), 1u) << "not a table list";
  EXPECT_EQ(game::variables.stringlist.size(), 1u) << "strings load separately";
}

TEST_F(Loaders, ReloadRestoresLevelOneRods) {
  game::load_all_tables_but_strings(assets.resources());
  // Stands for a rod changed in play: the list holds 150 until the reload brings back the table's
  // 100.
  game::variables.rodlist[0].line_gage_max += 50;
  game::load_all_tables_but_strings(assets.resources());
  EXPECT_FLOAT_EQ(game::variables.rodlist[0].line_gage_max, 100);
}

TEST_F(Loaders, StringsComeInTheLanguageOfLangType) {
  // 22 reads the ja column, 41 en and 23 ko. -1 stands for no language and falls back to en.
  const std::pair<int, const char*> cases[] = {{22, "J1"}, {41, "E1"}, {23, "K1"}, {-1, "E1"}};
  for (const auto& [lang, second] : cases) {
    // Emptied so that the size check counts the rows of this language alone. lang_type has to be
    // set before the parse, which picks the column by it.
    game::variables.stringlist.clear();
    game::variables.lang_type = lang;
    game::Parse_stringlist(assets.resources());
    ASSERT_EQ(game::variables.stringlist.size(), 2u);
    EXPECT_EQ(game::variables.stringlist[1].str, second) << lang;
  }
  // The list still holds the last case, -1, hence the English text.
  EXPECT_EQ(game::variables.stringlist[0].str, "E0");
  game::variables.lang_type = 23;
  game::variables.stringlist.clear();
  game::Parse_stringlist(assets.resources());
  EXPECT_EQ(game::variables.stringlist[0].str, "K0") << "quotes removed";
}

TEST_F(Loaders, ABadTableThrowsAndAppendsNothing) {
  game::Parse_fishlist(assets.resources());
  assets.write_table("fishlist", std::string("h\n") + kFishRow + "\n" + kFishRow + "\n1\tfish/b\tbig\n");
  try {
    game::Parse_fishlist(assets.resources());
    FAIL() << "no error";
  } catch (const data::TableError& e) {
    EXPECT_EQ(e.table(), "fishlist");
    EXPECT_EQ(e.line(), 4);
  }
  // The two good rows before the bad one must not get in either: the list keeps the 2 rows of the
  // first parse and does not grow to 4.
  EXPECT_EQ(game::variables.fishlist.size(), 2u) << "never a shorter or longer table";
}

TEST_F(Loaders, AMissingTableIsATableErrorOfThatTable) {
  // Takes away one table of the set that SetUp() wrote, so the error has to name this one.
  std::filesystem::remove(assets.resources().roots().front() / "tables" / "hooklist.tsv");
  try {
    game::load_all_tables_but_strings(assets.resources());
    FAIL() << "no error";
  } catch (const data::TableError& e) {
    EXPECT_EQ(e.table(), "hooklist");
    EXPECT_NE(std::string(e.what()).find("cannot be read"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(game::variables.hooklist.empty());
}

}  // namespace
