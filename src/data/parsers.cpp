// Parsers of the ten game tables: one row record per line, fields in column order.
#include "data/parsers.h"

#include "data/languages.h"

namespace data {
namespace {

// Reads every row of `table` with `make_row` (which converts the cells of one row).
template <typename Row, typename MakeRow>
std::vector<Row> parse_rows(std::string_view table, std::string_view text, std::size_t columns,
                            ErrorSink* errors, MakeRow make_row, ReadOptions options = {}) {
  // The rows are gathered locally and returned only when read_table finishes, so an exception that
  // escapes it hands the caller no partial list.
  std::vector<Row> rows;
  read_table(
      table, text, options,
      [&](const TableRow& row) {
        // Must come before make_row, which reads cells by fixed index and relies on the row being
        // long enough.
        row.require_columns(columns);
        // The record is added only once all its cells are converted, so a cell that throws leaves
        // no half-filled row. Row positions in the result therefore count accepted rows.
        rows.push_back(make_row(row));
      },
      errors);
  return rows;
}

}  // namespace

std::vector<game::FishItem> parse_fishlist(std::string_view text, ErrorSink* errors) {
  // Cells 0 to 21 are read, so kFishColumns has to be at least 22. Inserting a column means
  // renumbering all the indexes after it.
  return parse_rows<game::FishItem>(kFishTable, text, kFishColumns, errors, [](const TableRow& r) {
    game::FishItem f;
    f.name = r.integer(0);
    f.src = r.text(1);
    f.length_min = r.integer(2);
    f.length_max = r.integer(3);
    // Compared for equality with the bait's layer in is_fish_candidate: 2 is mid-water, 3 is near
    // the bottom. A fish with any other value matches neither layer that water_layer returns.
    f.waterlevel = r.integer(4);
    f.distancelevel = r.decimal(5);
    f.is_night_buff = r.flag(6);
    // The depth band in metres before the tide shift of 1 - knots / 8. With 3 and 10 at 4 knots
    // the shift is 0.5, so the bait must be at 3.5 m or deeper and above 10.5 m.
    f.waterlevel_min = r.integer(7);
    f.waterlevel_max = r.integer(8);
    // The four bottom kinds count only for a fish of layer 3, which must share at least one with
    // the ground.
    f.sand = r.flag(9);
    f.rock = r.flag(10);
    f.coral = r.flag(11);
    f.grass = r.flag(12);
    f.fish_rank = r.decimal(13);
    f.power = r.decimal(14);
    f.active_power = r.decimal(15);
    f.active_line = r.integer(16);
    f.random_value = r.integer(17);
    f.base_bait_rate = r.decimal(18);
    f.finish_power_rate = r.decimal(19);
    f.index = r.integer(20);
    // On the boat ground, number 10, only fish of type 1 can be candidates.
    f.type = r.integer(21);
    return f;
  });
}

std::vector<game::MapItem> parse_maplist(std::string_view text, ErrorSink* errors) {
  return parse_rows<game::MapItem>(kMapTable, text, kMapColumns, errors, [](const TableRow& r) {
    game::MapItem m;
    m.name = r.integer(0);
    m.horizon_src = r.text(1);
    m.land_src = r.text(2);
    m.sea_land_src = r.text(3);
    // Used as depth per metre of distance, not as a depth: can_bite_within multiplies it by the
    // float distance, so 0.2 at 30 m puts the bottom at 6 m.
    m.water_level = r.decimal(4);
    m.sand = r.flag(5);
    m.rock = r.flag(6);
    m.coral = r.flag(7);
    m.grass = r.flag(8);
    return m;
  });
}

std::vector<game::SkyItem> parse_skylist(std::string_view text, ErrorSink* errors) {
  return parse_rows<game::SkyItem>(kSkyTable, text, kSkyColumns, errors, [](const TableRow& r) {
    game::SkyItem s;
    s.sky_src = r.text(0);
    // Colour cells stay text here; parse_hex_color is what turns such text into bytes and rejects
    // a malformed one.
    s.sun_color = r.text(1);
    s.sun_power = r.integer(2);
    s.fresnel_pow = r.decimal(3);
    s.deepwater_intensity_horizon = r.decimal(4);
    s.deepwater_color1 = r.text(5);
    s.deepwater_color2 = r.text(6);
    return s;
  });
}

std::vector<game::RodItem> parse_rodlist(std::string_view text, ErrorSink* errors) {
  return parse_rows<game::RodItem>(kRodTable, text, kRodColumns, errors, [](const TableRow& r) {
    game::RodItem rod;
    // name and desc are string numbers, not text; check_string_references verifies that both exist
    // in every language.
    rod.name = r.integer(0);
    rod.src = r.text(1);
    rod.rill_power = r.decimal(2);
    // Enters the cast distance times 0.02: 100 with a float weight of 30 gives 32 m, or 31.36 m in
    // a wind of 2.
    rod.road_height = r.decimal(3);
    rod.road_power = r.decimal(4);
    rod.road_sensitive = r.decimal(5);
    rod.line_gage_max = r.decimal(6);
    rod.price = r.integer(7);
    rod.desc = r.integer(8);
    rod.groggy1 = r.integer(9);
    rod.groggy2 = r.integer(10);
    rod.type = r.integer(11);
    return rod;
  });
}

std::vector<game::FloatItem> parse_floatlist(std::string_view text, ErrorSink* errors) {
  return parse_rows<game::FloatItem>(kFloatTable, text, kFloatColumns, errors, [](const TableRow& r) {
    game::FloatItem f;
    f.name = r.integer(0);
    f.src = r.text(1);
    f.type = r.text(2);
    // Compared with the sinker's bouy2_weight in rig_reach: if it is the smaller, the rig sinks
    // past the set depth, while equal values still hold it.
    f.bouy_power = r.decimal(3);
    f.weight = r.decimal(4);
    f.sensitive = r.decimal(5);
    f.price = r.integer(6);
    f.desc = r.integer(7);
    f.texture = r.text(8);
    return f;
  });
}

std::vector<game::WeightItem> parse_weightlist(std::string_view text, ErrorSink* errors) {
  return parse_rows<game::WeightItem>(kWeightTable, text, kWeightColumns, errors, [](const TableRow& r) {
    game::WeightItem w;
    w.name = r.integer(0);
    w.src = r.text(1);
    w.type = r.text(2);
    w.bouy2_weight = r.decimal(3);
    w.tide_value = r.decimal(4);
    w.price = r.integer(5);
    w.desc = r.integer(6);
    return w;
  });
}

std::vector<game::HookItem> parse_hooklist(std::string_view text, ErrorSink* errors) {
  return parse_rows<game::HookItem>(kHookTable, text, kHookColumns, errors, [](const TableRow& r) {
    game::HookItem h;
    h.name = r.integer(0);
    h.src = r.text(1);
    h.fish_index = r.integer(2);
    h.price = r.integer(3);
    h.count = r.integer(4);
    h.desc = r.integer(5);
    return h;
  });
}

std::vector<game::tutorial_item> parse_tutorial_list(std::string_view text, ErrorSink* errors) {
  return parse_rows<game::tutorial_item>(kTutorialTable, text, kTutorialColumns, errors,
                                         [](const TableRow& r) {
                                           game::tutorial_item t;
                                           t.type = r.integer(0);
                                           t.text = r.integer(1);
                                           t.img = r.text(2);
                                           return t;
                                         });
}

std::vector<game::CountryItem> parse_country_list(std::string_view text, ErrorSink* errors) {
  // With whole_line the row is one cell, hence the required column count of 1.
  return parse_rows<game::CountryItem>(
      kCountryTable, text, 1, errors, [](const TableRow& r) { return game::CountryItem{r.text(0)}; },
      ReadOptions{.whole_line = true});
}

std::vector<game::StringItem> parse_stringlist(std::string_view text, int lang_type, ErrorSink* errors) {
  // The column depends on the language, and codes not listed read the English one.
  const auto column = static_cast<std::size_t>(string_column_for_language(lang_type));
  return parse_rows<game::StringItem>(
      kStringTable, text, column + 1, errors,
      [column](const TableRow& r) { return game::StringItem{r.text(column)}; },
      ReadOptions{.remove_quotes = true});
}

// Five rows of type 1 and three of type 2 give type1 = 5 and type2_end = 8. These work as range
// ends, 0 to 4 and 5 to 7, only if the table lists type 1 first and type 2 right after; other
// types are counted in neither.
TutorialCounts count_tutorial_rows(const std::vector<game::tutorial_item>& rows) {
  TutorialCounts counts;
  int type2 = 0;
  for (const game::tutorial_item& row : rows) {
    if (row.type == 1) ++counts.type1;
    if (row.type == 2) ++type2;
  }
  counts.type2_end = counts.type1 + type2;
  return counts;
}

}  // namespace data
