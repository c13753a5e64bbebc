// The game-data check on small tables: a good set passes, and each kind of fault is reported
// with a line that says where it is.
#include "data/check/checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "data/check/data_check.h"
#include "data/check/dedicated_hooks.h"
#include "data/check/screen_string_numbers.h"
#include "data/languages.h"
#include "temp_assets.h"

namespace {

// Every string number a screen shows (and some room above the highest), so new screen
// strings do not make the good set fail.
const int kStringCount = std::max(470, data::screen_string_numbers().back() + 1);

// Fish that bite everywhere: even rows in mid-water, odd rows at the bottom over any bottom.
game::FishItem everywhere_fish(int row) {
  game::FishItem f;
  // Fish row r uses string 100 + r, so row 50 uses string 150, the one the Japanese case below
  // empties.
  f.name = 100 + row;
  f.src = "fish/" + std::to_string(row);
  f.length_min = 10;
  f.length_max = 20;
  f.waterlevel = row % 2 == 0 ? 2 : 3;
  // Far beyond any cast of the good gear, so distance rules no fish out until a test lowers this
  // value.
  f.distancelevel = 1000;
  f.waterlevel_min = 0;
  f.waterlevel_max = 100;
  f.sand = f.rock = f.coral = f.grass = true;
  f.random_value = 10;
  f.index = row;
  // The boat-ground case sets type to 0 and expects ground 10 to run out of fish, so type 1 is
  // what keeps that ground covered.
  f.type = 1;
  return f;
}

// Builds the smallest set that passes: 89 fish, 11 grounds, 12 skies and 40 countries are exactly
// what the check asks for, so a case can cause a fault by dropping one row. Names and descriptions
// are string numbers, all far below kStringCount. Raising a count here would make the pop_back
// cases stop failing.
data::LoadedTables good_tables() {
  data::LoadedTables t;
  for (int i = 0; i < 89; ++i) t.fish.push_back(everywhere_fish(i));
  for (int i = 0; i < 11; ++i) t.maps.push_back({1 + i, "h", "l", "s", 0.5f, true, false, false, false});
  // The three colours show the accepted spellings: with "#", with "0x", and bare with eight
  // digits.
  for (int i = 0; i < 12; ++i) t.skies.push_back({"sky", "#FFEEDD", 1, 1, 1, "0x112233", "445566FF"});
  // The types run 1, 2, 3, 1 and the prices 0, 500, 900, 1000. Row 2 is the only rod of type 3,
  // and rows 0 and 3 are the pair of type 1 whose prices must rise; setting row 3 to 0 makes it
  // equal to row 0, which is already a fault.
  t.rods = {{20, "r", 10, 100, 1, 1, 100, 0, 21, 3, 4, 1},
            {22, "r", 10, 150, 1, 1, 100, 500, 23, 3, 4, 2},
            {24, "r", 10, 200, 1, 1, 100, 900, 25, 3, 4, 3},
            {26, "r", 10, 200, 1, 1, 100, 1000, 27, 3, 4, 1}};
  // The last float, row 3, costs 0 because it is the free fallback; the sinkers below do the same
  // with row 2.
  for (int i = 0; i < 4; ++i)
    t.floats.push_back({30 + i, "f", "t", 1, 10.0f + 5 * i, 1, i == 3 ? 0 : 100, 40 + i, "tex"});
  for (int i = 0; i < 3; ++i) t.weights.push_back({50 + i, "w", "t", 1, 1, i == 2 ? 0 : 100, 55 + i});
  // Row 0 is the free fallback hook. The dedicated hooks follow from row 1 in the order of
  // kDedicatedHookFishRows, and the check ties each row to its fish, so this order matters.
  t.hooks.push_back({60, "h", 0, 0, 1, 61});
  for (const int fish_row : data::kDedicatedHookFishRows) t.hooks.push_back({62, "h", fish_row, 300, 2, 63});
  // Type-1 rows must come before type-2 rows. The single type-2 row stands last, so one pop_back
  // leaves none and one more type-1 row is out of order.
  t.tutorials = {{1, 70, "none"}, {1, 71, "none"}, {2, 76, "ui/x"}};
  for (int i = 0; i < 40; ++i) {
    // Counts through distinct codes: i = 0 gives "AA", i = 26 gives "BA" and i = 39 gives "BN".
    t.countries.push_back({std::string{static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)}});
  }
  // Each language gets the full list, since a string has to be present and filled in every one of
  // them.
  for (const int code : game::kLanguageCodes) {
    for (int n = 0; n < kStringCount; ++n) t.strings[code].push_back({"s" + std::to_string(n)});
  }
  return t;
}

// The check appends to the list it is given, so every call starts with an empty one.
data::Problems check(const data::LoadedTables& tables) {
  data::Problems problems;
  data::check_loaded_tables(tables, problems);
  return problems;
}

std::string joined(const data::Problems& problems) {
  std::string text;
  for (const std::string& p : problems) text += "\n  " + p;
  return text;
}

TEST(DataCheck, AGoodSetHasNoProblems) {
  const data::Problems problems = check(good_tables());
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(DataCheck, EachFaultIsReported) {
  struct Case {
    const char* fault;
    // Changes one thing in a fresh good set. The expected text is only a part of a message,
    // because one fault may lead to several problems.
    std::function<void(data::LoadedTables&)> spoil;
    std::string reported;
  };
  const Case cases[] = {
      {"ten grounds", [](auto& t) { t.maps.pop_back(); }, "maplist: 11 grounds expected"},
      {"eleven skies", [](auto& t) { t.skies.pop_back(); }, "skylist: at least 12 rows expected"},
      {"bad sky colour", [](auto& t) { t.skies[4].deepwater_color2 = "#12345"; },
       "skylist row 4: deepwater_color2 \"#12345\" is not 6 or 8 hex digits"},
      {"fallback float sold", [](auto& t) { t.floats[3].price = 5; },
       "floatlist row 3 is the free fallback gear"},
      {"no fallback sinker", [](auto& t) { t.weights.resize(2); },
       "the free fallback weightlist row 2 is missing"},
      {"fallback hook sold", [](auto& t) { t.hooks[0].price = 1; },
       "hooklist row 0 is the free fallback gear"},
      {"dedicated hook for the wrong fish", [](auto& t) { t.hooks[5].fish_index = 27; },
       "hooklist row 5: fish_index must be 26 (the index of fish row 26), is 27"},
      {"too few hooks", [](auto& t) { t.hooks.resize(12); },
       "dedicated hooklist row 12 (for fish row 55) is missing"},
      {"catalogue number off its row", [](auto& t) { t.fish[7].index = 8; },
       "fishlist row 7: index must equal the row position 7, is 8"},
      {"88 fish", [](auto& t) { t.fish.pop_back(); }, "fishlist: at least 89 fish expected, found 88"},
      {"no layer-1..3", [](auto& t) { t.fish[3].waterlevel = 4; },
       "fishlist row 3: waterlevel must be 1, 2 or 3"},
      {"no rod of type 3", [](auto& t) { t.rods[2].type = 2; }, "rodlist: no rod of type 3"},
      {"rod price falls", [](auto& t) { t.rods[3].price = 0; },
       "rodlist row 3: rods of type 1 must rise in price"},
      {"tip after a step",
       [](auto& t) {
         // Becomes row 3, behind the type-2 row at position 2.
         t.tutorials.push_back({1, 72, "none"});
       },
       "tutorial_list row 3: a type-1 row after type-2 rows"},
      {"no tutorial step", [](auto& t) { t.tutorials.pop_back(); }, "tutorial_list: no type-2 row"},
      {"39 countries", [](auto& t) { t.countries.pop_back(); },
       "country_list: at least 40 countries expected"},
      {"lower-case code", [](auto& t) { t.countries[5].country_code = "kr"; },
       "country_list row 5: \"kr\" is not a two-letter upper-case country code"},
      {"code with a space", [](auto& t) { t.countries[6].country_code = "KR "; },
       "\"KR \" is not a two-letter"},
      {"code twice", [](auto& t) { t.countries[7] = t.countries[0]; },
       "country_list row 7: \"AA\" is listed twice"},
      {"fish name empty in Japanese", [](auto& t) { t.strings[22][150].str.clear(); },
       "stringlist: string 150 (used by fishlist row 50 name) is empty in 22 日本語"},
      {"screen string missing everywhere",
       [](auto& t) {
         // Keeps strings 0 to 421, so 422 is the first one missing. The strings used by the tables
         // all lie lower, which leaves only the screens to complain.
         for (auto& [code, s] : t.strings) s.resize(422);
       },
       "stringlist: string 422 (used by the screens) is missing in 23 한국어, 22 日本語, 10 ENGLISH, 5 "
       "简体中文, 6 繁體中文"},
      {"rod description missing in one language", [](auto& t) { t.strings.erase(5); },
       "string 21 (used by rodlist row 0 desc) is missing in 5 简体中文"},
      {"no bottom fish on a rocky ground",
       [](auto& t) {
         // Only ground 4 changes its bottom, and fish lose only rock, so the other grounds keep
         // their bottom fish.
         t.maps[4] = {5, "h", "l", "s", 0.5f, false, true, false, false};
         for (auto& f : t.fish) f.rock = false;
       },
       "fish choice: ground 4, line depth 20 m: no fish can bite at the bottom"},
      {"mid-water fish that stay close",
       [](auto& t) {
         // 12 m still reaches the shortest casts but not the longer ones, so the gap covers only
         // part of the cast distances.
         for (auto& f : t.fish)
           if (f.waterlevel == 2) f.distancelevel = 12;
       },
       "no fish can bite in mid-water at cast distances"},
      {"boat ground without open-sea fish",
       [](auto& t) {
         for (auto& f : t.fish) f.type = 0;
       },
       "fish choice: ground 10, line depth"},
      {"no fish below 5 m",
       [](auto& t) {
         // Lines down to 5 m still find fish, which makes 6 m the depth to look for in the report.
         for (auto& f : t.fish) f.waterlevel_max = 5;
       },
       "line depth 6 m: no fish can bite in mid-water"},
  };
  for (const Case& c : cases) {
    // Tables are built anew for each case, so no fault carries over to the next.
    data::LoadedTables tables = good_tables();
    c.spoil(tables);
    const data::Problems problems = check(tables);
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(c.reported) != std::string::npos;
    });
    EXPECT_TRUE(found) << c.fault << ": expected \"" << c.reported << "\" among:" << joined(problems);
  }
}

TEST(DataCheck, CoverageNamesTheGapsDistances) {
  data::LoadedTables tables = good_tables();
  // The gear casts about 11 to 28.4 m; mid-water fish only reach 20 m.
  for (auto& f : tables.fish)
    if (f.waterlevel == 2) f.distancelevel = 20;
  const data::Problems problems = check(tables);
  const bool found = std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
    // The near end of the gap is matched only as "20.", leaving its decimals open, while the far
    // end and the tides must match exactly.
    return p.starts_with(
               "fish choice: ground 0, line depth 3 m: no fish can bite in mid-water at cast distances "
               "20.") &&
           p.ends_with(" to 28.4 m (tide 4.0, 6.0, 8.0 kn)");
  });
  EXPECT_TRUE(found) << joined(problems);
}

TEST(DataCheck, FilesWithBadRowsAndMissingTablesAreReported) {
  test_support::TempAssets assets;
  assets.write_table("fishlist",
                     "h\n1\tfish/a\t1\n1\tfish/"
                     "b\tx\t2\t2\t3.5\tFalse\t0\t5\tTrue\tFalse\tFalse\tFalse\t1\t1\t1\t1\t1\t0\t0\t0\t1\n");
  // The row holds the number, Korean and English. Japanese is read from column 3, so the row would
  // need four columns.
  assets.write_table("stringlist", "id\tko\ten\n0\ta\tb\n");
  const std::vector<std::string> problems = data::check_game_data(assets.resources());
  // No maplist was written, so that table is reported as unreadable, and the fish coverage, which
  // needs the tables, is reported as not checked instead of being passed over in silence.
  const char* expected[] = {
      "table fishlist, line 2, column 3: the row has 3 columns, the table reads 22",
      "table fishlist, line 3, column 2: \"x\" is not a decimal integer",
      "table maplist: cannot be read",
      "table stringlist, line 2, column 3: the row has 3 columns, the table reads 4 (language 22, 日本語)",
      "fish choice: coverage not checked",
  };
  for (const char* line : expected) {
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(line) != std::string::npos; });
    EXPECT_TRUE(found) << "expected \"" << line << "\" among:" << joined(problems);
  }
  std::ostringstream out;
  // The same faults seen from the command: a return value of 1 and a closing count in the output.
  EXPECT_EQ(data::run_data_check(assets.resources(), out), 1);
  EXPECT_NE(out.str().find("problem(s) found"), std::string::npos);
}

}  // namespace
