// The table parsers: every field from its column, the string table's language column and
// quotes, whole country lines, tutorial counts, and errors that name table, line and column.
#include "data/parsers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Feeds table text straight to the parsers, without files or global state, and compares the
// returned rows. Good rows are checked field by field against expected items; bad rows must throw
// a data::TableError that carries the position. Throughout, the first line is a header that gives
// no row, lines count from 1 and columns from 0. This first test gives a fish row 23 cells, one
// more than the 22 the parser reads, and expects the last to be ignored.
TEST(Parsers, FishRowFillsEveryFieldInColumnOrderAndIgnoresLaterColumns) {
  const auto fish = data::parse_fishlist(
      "header\n"
      "101\tfish/"
      "bream\t20\t45\t2\t30.5\tTrue\t3\t12\tTRUE\tfalse\tFalse\ttrue\t35.5\t1.5\t2.25\t3\t40\t0.5\t0."
      "25\t7\t1\textra\n");
  ASSERT_EQ(fish.size(), 1u);
  // Filled by member name, so each value stays tied to its field even if the struct's members are
  // reordered.
  game::FishItem expected;
  expected.name = 101;
  expected.src = "fish/bream";
  expected.length_min = 20;
  expected.length_max = 45;
  expected.waterlevel = 2;
  expected.distancelevel = 30.5f;
  expected.is_night_buff = true;
  expected.waterlevel_min = 3;
  expected.waterlevel_max = 12;
  expected.sand = true;
  expected.rock = false;
  expected.coral = false;
  expected.grass = true;
  expected.fish_rank = 35.5f;
  expected.power = 1.5f;
  expected.active_power = 2.25f;
  expected.active_line = 3;
  expected.random_value = 40;
  expected.base_bait_rate = 0.5f;
  expected.finish_power_rate = 0.25f;
  expected.index = 7;
  expected.type = 1;
  EXPECT_EQ(fish[0], expected);
}

// The expected items are brace-initialised, so their values follow the order in which the struct
// members are declared. Reordering members means reordering these lists too.
TEST(Parsers, GearGroundAndSkyRowsFillTheirFields) {
  EXPECT_EQ(data::parse_maplist("h\n3\th/1\tl/1\ts/1\t0.75\tTrue\tFalse\tTrue\tFalse\n").at(0),
            (game::MapItem{3, "h/1", "l/1", "s/1", 0.75f, true, false, true, false}));
  // The three colours are written in different notations and expected back unchanged: the parser
  // keeps them as text and does not convert or check them.
  EXPECT_EQ(data::parse_skylist("h\nsky/0\t#FFEEDD\t3\t2.5\t0.5\t0x112233\t445566FF\n").at(0),
            (game::SkyItem{"sky/0", "#FFEEDD", 3, 2.5f, 0.5f, "0x112233", "445566FF"}));
  EXPECT_EQ(data::parse_rodlist("h\n200\trod/1\t10.5\t120\t1.5\t2\t300\t5000\t201\t3\t4\t2\n").at(0),
            (game::RodItem{200, "rod/1", 10.5f, 120.0f, 1.5f, 2.0f, 300.0f, 5000, 201, 3, 4, 2}));
  EXPECT_EQ(data::parse_floatlist("h\n210\tfloat/1\tstick\t3.5\t12\t0.8\t150\t211\ttex/float1\n").at(0),
            (game::FloatItem{210, "float/1", "stick", 3.5f, 12.0f, 0.8f, 150, 211, "tex/float1"}));
  EXPECT_EQ(data::parse_weightlist("h\n220\tsinker/1\tball\t1.5\t0.3\t80\t221\n").at(0),
            (game::WeightItem{220, "sinker/1", "ball", 1.5f, 0.3f, 80, 221}));
  EXPECT_EQ(data::parse_hooklist("h\n230\thook/1\t58\t500\t3\t231\n").at(0),
            (game::HookItem{230, "hook/1", 58, 500, 3, 231}));
  EXPECT_EQ(data::parse_tutorial_list("h\n2\t240\tnone\n").at(0), (game::tutorial_item{2, 240, "none"}));
}

TEST(Parsers, StringTableTakesTheLanguageColumn) {
  // Each text is its column's letter plus the row's id. Language 22 reads column 3 and so must
  // give J0 and J1.
  const std::string text = "id\tko\ten\tja\tzh-tw\tzh-cn\n0\tK0\tE0\tJ0\tT0\tS0\n1\tK1\tE1\tJ1\tT1\tS1\n";
  const std::pair<int, const char*> cases[] = {{23, "K"}, {22, "J"}, {10, "E"}, {6, "T"},
                                               {5, "S"},  {41, "E"}, {-1, "E"}, {0, "E"}};
  for (const auto& [lang, prefix] : cases) {
    const auto strings = data::parse_stringlist(text, lang);
    ASSERT_EQ(strings.size(), 2u) << lang;
    EXPECT_EQ(strings[0].str, std::string(prefix) + "0") << lang;
    EXPECT_EQ(strings[1].str, std::string(prefix) + "1") << lang;
  }
}

// Quotes are dropped one by one, not read as CSV quoting: the doubled quotes around hi leave none
// behind, where CSV rules would keep one pair. The rows stop after column 2, which is enough
// because language 10 reads just that column.
TEST(Parsers, StringTableLosesEveryDoubleQuote) {
  const auto strings =
      data::parse_stringlist("h\n0\t\"Cast\"\t\"Say \"\"hi\"\"\"\r\n1\tx\tsize \"big\" fish\n", 10);
  ASSERT_EQ(strings.size(), 2u);
  EXPECT_EQ(strings[0].str, "Say hi");
  EXPECT_EQ(strings[1].str, "size big fish");
}

// A tab does not split this table, so the leading tab of "\tJP" stays in the code, as does the
// space in "U S". Only the line ending is taken off, including the carriage return after KR.
TEST(Parsers, CountryLineIsTakenWhole) {
  const auto countries = data::parse_country_list("code\nKR\r\nU S\n\tJP\n");
  ASSERT_EQ(countries.size(), 3u);
  EXPECT_EQ(countries[0].country_code, "KR");
  EXPECT_EQ(countries[1].country_code, "U S");
  EXPECT_EQ(countries[2].country_code, "\tJP");
}

// type1 counts the rows of type 1, and type2_end adds the rows of type 2 to that. Types 1, 3, 2
// give 1 and 2: the row of type 3 counts in neither, so type2_end is a sum and not a position in
// the list.
TEST(Parsers, TutorialCounts) {
  struct Case {
    std::vector<int> types;
    int type1, type2_end;
  };
  const Case cases[] = {{{1, 1, 2, 2, 2}, 2, 5}, {{}, 0, 0}, {{1, 3, 2}, 1, 2}, {{2, 2}, 0, 2}};
  for (const Case& c : cases) {
    std::vector<game::tutorial_item> rows;
    for (const int type : c.types) rows.push_back({type, 0, "none"});
    const data::TutorialCounts counts = data::count_tutorial_rows(rows);
    EXPECT_EQ(counts.type1, c.type1);
    EXPECT_EQ(counts.type2_end, c.type2_end);
  }
}

// For a cell that cannot be converted, the column is that cell's index. For a row that is too
// short, it is the index of the first missing cell, which equals the number of cells present:
// three cells give column 3. An empty line counts as one empty cell, hence column 1 for the hook
// table.
TEST(Parsers, BadRowsThrowNamingTableLineAndColumn) {
  const std::string fish_ok =
      "1\ts\t1\t2\t2\t3.5\tFalse\t0\t5\tTrue\tFalse\tFalse\tFalse\t1\t1\t1\t1\t1\t0\t0\t0\t1";
  struct Case {
    const char* what;
    std::function<void()> parse;
    std::string table;
    int line, column;
    // A part of the message that tells this error from others; the position is checked separately.
    std::string says;
  };
  const Case cases[] = {
      {"short fish row", [&] { data::parse_fishlist("h\n" + fish_ok + "\n1\ts\t1\n"); }, "fishlist", 3, 3,
       "3 columns"},
      {"bad integer",
       [&] {
         data::parse_fishlist("h\n" + fish_ok + "\r\n" + fish_ok + "\r\n1\ts\tten" + fish_ok.substr(5) +
                              "\r\n");
       },
       "fishlist", 4, 2, "\"ten\" is not a decimal integer"},
      {"bad flag", [] { data::parse_maplist("h\n1\ta\tb\tc\t0.5\tyes\tFalse\tFalse\tFalse\n"); }, "maplist",
       2, 5, "\"yes\" is not True or False"},
      {"bad decimal", [] { data::parse_rodlist("h\n1\tr\t1,5\t1\t1\t1\t1\t1\t1\t1\t1\t1\n"); }, "rodlist", 2,
       2, "\"1,5\" is not a decimal number"},
      {"string row short of its language column",
       [] { data::parse_stringlist("h\n0\ta\tb\tc\td\te\n1\ta\tb\n", 22); }, "stringlist", 3, 3,
       "the table reads 4"},
      {"empty line in a table", [] { data::parse_hooklist("h\n\n"); }, "hooklist", 2, 1, "1 columns"},
  };
  for (const Case& c : cases) {
    try {
      c.parse();
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL would
      // leave the test here.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const data::TableError& e) {
      EXPECT_EQ(e.table(), c.table) << c.what;
      EXPECT_EQ(e.line(), c.line) << c.what;
      EXPECT_EQ(e.column(), c.column) << c.what;
      const std::string message = e.what();
      EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
      // The position must also stand in the message text, since that is what a person reading the
      // error sees.
      EXPECT_NE(message.find("table " + c.table + ", line " + std::to_string(c.line) + ", column " +
                             std::to_string(c.column)),
                std::string::npos)
          << message;
    }
  }
}

}  // namespace
