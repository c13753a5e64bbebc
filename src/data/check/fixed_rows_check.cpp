// The rows the game indexes by fixed position, and the orders it relies on.
#include <algorithm>
#include <set>
#include <string>

#include "data/check/checks.h"
#include "data/check/dedicated_hooks.h"
#include "data/colors.h"
#include "data/parsers.h"

namespace data {
namespace {

// Checks parsed tables against the positions, counts and orders that the game takes for granted.
// check_fixed_rows calls one helper per topic, and each appends readable lines to the shared
// problem list instead of stopping, so one run shows everything wrong. Tables may be short or
// empty, which is why the helpers test sizes before using a fixed position. Row numbers in the
// messages count from 0.
constexpr std::size_t kGroundCount = 11;  // grounds 0 (beginner) to 10 (boat)
constexpr std::size_t kMinSkyRows = 12;   // time slices 0 to 11
constexpr std::size_t kMinFishRows = 89;  // rows 85 to 88 are the rod-level fish
constexpr std::size_t kMinCountries = 40;
// These are row positions, not counts: position 3 needs a table of at least 4 rows.
constexpr std::size_t kFallbackFloat = 3;
constexpr std::size_t kFallbackSinker = 2;
constexpr std::size_t kFallbackHook = 0;

std::string row_name(std::string_view table, std::size_t row) {
  return std::string(table) + " row " + std::to_string(row);
}

void check_grounds(const LoadedTables& t, Problems& problems) {
  // The count must match exactly, so an extra ground is reported as well as a missing one.
  if (t.maps.size() != kGroundCount) {
    problems.push_back("maplist: " + std::to_string(kGroundCount) +
                       " grounds expected (0 the beginner ground, 10 the boat ground), found " +
                       std::to_string(t.maps.size()));
  }
}

void check_skies(const LoadedTables& t, Problems& problems) {
  if (t.skies.size() < kMinSkyRows) {
    problems.push_back("skylist: at least " + std::to_string(kMinSkyRows) +
                       " rows expected (one per time slice 0 to 11), found " +
                       std::to_string(t.skies.size()));
  }
  // Goes over the rows that exist, so a table that is too short still has its colours checked.
  for (std::size_t i = 0; i < t.skies.size(); ++i) {
    const game::SkyItem& sky = t.skies[i];
    // Pairs each field name with a pointer to its text, so the message can name the column without
    // copying the strings.
    const std::pair<const char*, const std::string*> colours[] = {
        {"sun_color", &sky.sun_color},
        {"deepwater_color1", &sky.deepwater_color1},
        {"deepwater_color2", &sky.deepwater_color2}};
    for (const auto& [field, text] : colours) {
      if (!parse_hex_color(*text)) {
        problems.push_back(row_name(kSkyTable, i) + ": " + field + " \"" + *text +
                           "\" is not 6 or 8 hex digits (after removing \"0x\" and \"#\")");
      }
    }
  }
}

// Works for any row type with a price. The size test comes first because rows[position] on a
// shorter table would read past its end.
template <typename Row>
void check_fallback(const std::vector<Row>& rows, std::string_view table, std::size_t position,
                    Problems& problems) {
  if (rows.size() <= position) {
    problems.push_back(std::string(table) + ": the free fallback " + row_name(table, position) +
                       " is missing");
  } else if (rows[position].price != 0) {
    problems.push_back(row_name(table, position) + " is the free fallback gear: price must be 0, is " +
                       std::to_string(rows[position].price));
  }
}

void check_fish(const LoadedTables& t, Problems& problems) {
  // 89 rows make 88 the last position, so every rod-level row exists.
  if (t.fish.size() < kMinFishRows) {
    problems.push_back("fishlist: at least " + std::to_string(kMinFishRows) + " fish expected, found " +
                       std::to_string(t.fish.size()));
  }
  for (std::size_t i = 0; i < t.fish.size(); ++i) {
    const game::FishItem& f = t.fish[i];
    // Reported per row, so one row inserted in the middle without renumbering gives a line for
    // each row after it.
    if (f.index != static_cast<int>(i)) {
      problems.push_back(row_name(kFishTable, i) + ": index must equal the row position " +
                         std::to_string(i) + ", is " + std::to_string(f.index));
    }
    if (f.waterlevel < 1 || f.waterlevel > 3) {
      problems.push_back(row_name(kFishTable, i) + ": waterlevel must be 1, 2 or 3, is " +
                         std::to_string(f.waterlevel));
    }
    // Equal limits pass, so a fish may have a single fixed length.
    if (f.length_min > f.length_max) {
      problems.push_back(row_name(kFishTable, i) + ": length_min " + std::to_string(f.length_min) +
                         " is above length_max " + std::to_string(f.length_max));
    }
  }
}

void check_dedicated_hooks(const LoadedTables& t, Problems& problems) {
  for (std::size_t k = 0; k < kDedicatedHookFishRows.size(); ++k) {
    // Hook row 0 is the free fallback, so dedicated hooks start one later: k = 0 pairs hook row 1
    // with fish row 58, and k = 11 pairs hook row 12 with fish row 55.
    const std::size_t hook = k + 1;
    const auto fish_row = static_cast<std::size_t>(kDedicatedHookFishRows[k]);
    if (t.hooks.size() <= hook) {
      problems.push_back("hooklist: dedicated " + row_name(kHookTable, hook) + " (for fish row " +
                         std::to_string(fish_row) + ") is missing");
      // Skips to the next pair, since the comparison below would index a missing row.
      continue;
    }
    if (t.fish.size() <= fish_row) {
      problems.push_back(row_name(kHookTable, hook) + ": its fish, " + row_name(kFishTable, fish_row) +
                         ", is missing");
      continue;
    }
    // Compares with the index stored in the fish row, not with the row number, so a wrongly
    // numbered fish is not reported a second time here.
    if (t.hooks[hook].fish_index != t.fish[fish_row].index) {
      problems.push_back(row_name(kHookTable, hook) + ": fish_index must be " +
                         std::to_string(t.fish[fish_row].index) + " (the index of fish row " +
                         std::to_string(fish_row) + "), is " + std::to_string(t.hooks[hook].fish_index));
    }
  }
}

void check_rods(const LoadedTables& t, Problems& problems) {
  // Each type is scanned on its own, so rods of different types may be interleaved in the table
  // and their prices are not compared with each other.
  for (const int type : {1, 2, 3}) {
    const game::RodItem* previous = nullptr;
    std::size_t previous_row = 0;
    for (std::size_t i = 0; i < t.rods.size(); ++i) {
      if (t.rods[i].type != type) continue;
      // Equal prices fail too: 100, 300, 300 reports the third rod.
      if (previous != nullptr && t.rods[i].price <= previous->price) {
        problems.push_back(row_name(kRodTable, i) + ": rods of type " + std::to_string(type) +
                           " must rise in price; price " + std::to_string(t.rods[i].price) +
                           " is not above " + std::to_string(previous->price) + " of row " +
                           std::to_string(previous_row));
      }
      // Moves on even after a problem, so each rod is compared with its nearest predecessor of the
      // type: with 100, 50, 70 only the 50 is reported.
      previous = &t.rods[i];
      previous_row = i;
    }
    if (previous == nullptr) problems.push_back("rodlist: no rod of type " + std::to_string(type));
  }
  // The loop above skips types outside 1 to 3, so this second pass is what catches them.
  for (std::size_t i = 0; i < t.rods.size(); ++i) {
    if (t.rods[i].type < 1 || t.rods[i].type > 3) {
      problems.push_back(row_name(kRodTable, i) + ": type must be 1, 2 or 3, is " +
                         std::to_string(t.rods[i].type));
    }
  }
}

void check_tutorials(const LoadedTables& t, Problems& problems) {
  bool seen_type2 = false;
  int type1 = 0, type2 = 0;
  for (std::size_t i = 0; i < t.tutorials.size(); ++i) {
    const int type = t.tutorials[i].type;
    if (type == 1) {
      ++type1;
      // Each late row gets its own line: types 1, 2, 1, 1 report rows 2 and 3.
      if (seen_type2)
        problems.push_back(row_name(kTutorialTable, i) +
                           ": a type-1 row after type-2 rows (type 1 rows come first)");
    } else if (type == 2) {
      ++type2;
      seen_type2 = true;
    } else {
      problems.push_back(row_name(kTutorialTable, i) + ": type must be 1 or 2, is " + std::to_string(type));
    }
  }
  if (type1 == 0) problems.push_back("tutorial_list: no type-1 row (lobby tip)");
  if (type2 == 0) problems.push_back("tutorial_list: no type-2 row (fishing tutorial step)");
}

// Compares with 'A' to 'Z' directly, so the result does not depend on the locale; "kr" and "KOR"
// both fail.
bool is_alpha2_code(const std::string& code) {
  return code.size() == 2 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void check_countries(const LoadedTables& t, Problems& problems) {
  if (t.countries.size() < kMinCountries) {
    problems.push_back("country_list: at least " + std::to_string(kMinCountries) +
                       " countries expected, found " + std::to_string(t.countries.size()));
  }
  std::set<std::string> seen;
  for (std::size_t i = 0; i < t.countries.size(); ++i) {
    const std::string& code = t.countries[i].country_code;
    if (!is_alpha2_code(code)) {
      // A malformed code is not added to seen, so repeats of it are reported as malformed and not
      // as duplicates.
      problems.push_back(row_name(kCountryTable, i) + ": \"" + code +
                         "\" is not a two-letter upper-case country code");
    } else if (!seen.insert(code).second) {
      // insert returns false in second when the code is already there, so the later row is named
      // and the first one is not.
      problems.push_back(row_name(kCountryTable, i) + ": \"" + code + "\" is listed twice");
    }
  }
}

}  // namespace

// The order of the calls sets the order of the report. The helpers share no state beyond the
// problem list, so none relies on an earlier one having passed.
void check_fixed_rows(const LoadedTables& tables, Problems& problems) {
  check_grounds(tables, problems);
  check_skies(tables, problems);
  check_fallback(tables.floats, kFloatTable, kFallbackFloat, problems);
  check_fallback(tables.weights, kWeightTable, kFallbackSinker, problems);
  check_fallback(tables.hooks, kHookTable, kFallbackHook, problems);
  check_fish(tables, problems);
  check_dedicated_hooks(tables, problems);
  check_rods(tables, problems);
  check_tutorials(tables, problems);
  check_countries(tables, problems);
}

}  // namespace data
