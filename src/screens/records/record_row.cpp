// Recent-record rows from reply lines.
#include "screens/records/record_row.h"

#include <charconv>
#include <vector>

#include "engine/core/text.h"
#include "engine/ui/number_format.h"
#include "scenekit/units.h"
#include "screens/screen_texts.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {
// Turns one comma-separated record into the texts of its row. Elements that are numbers into the
// game's tables pass through number_of, row_of and name_of; text that is not wholly a number
// ("12x", "") becomes -1, then no row, then an empty name, so a bad element blanks its own column
// and the rest of the row still fills. Elements 11 and 12 decide whether the rig columns or the
// player's word appear.
int number_of(std::string_view text) {
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The row of `list` numbered by `text`, or nullptr outside the table.
template <class List>
const typename List::value_type* row_of(const List& list, std::string_view text) {
  // Numbers are positions from 0: in a list of three, "2" is the last row and "3" gives nullptr.
  const int n = number_of(text);
  if (n < 0 || static_cast<std::size_t>(n) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(n)];
}

template <class List>
std::string name_of(const List& list, std::string_view text) {
  const auto* row = row_of(list, text);
  return row ? string_text(row->name) : std::string();
}
}  // namespace

RecordRow record_row(std::string_view record) {
  const std::vector<std::string> e = engine::split(record, ',');
  auto at = [&](std::size_t i) -> std::string { return i < e.size() ? e[i] : std::string(); };
  const auto& v = variables;

  RecordRow row;
  row.date = at(0);
  row.player = at(1);
  if (const FishItem* fish = row_of(v.fishlist, at(2))) {
    row.fish_picture = fish->src;
    row.fishname = string_text(fish->name);
  }
  row.fishsize = scenekit::centimetres(at(3));
  const std::string points = at(4);
  // Grouping is for plain digits only; empty, signed or other text is shown as it came.
  const bool digits = !points.empty() && points.find_first_not_of("0123456789") == std::string::npos;
  row.fishpoint = digits ? engine::ui::group_thousands(points) : points;
  row.mapname = name_of(v.maplist, at(5));
  row.rod_name = name_of(v.rodlist, at(6));
  if (!at(11).empty()) row.rod_name += " " + scenekit::level_text(at(11));
  if (at(11) == "1") {
    row.water_level = scenekit::metres(at(7));
    row.float_name = name_of(v.floatlist, at(8));
    row.weight = name_of(v.weightlist, at(9));
    row.hook = name_of(v.hooklist, at(10));
  }
  // The size test matters because a missing element 12 reads as "", which also differs from "0". A
  // word takes the place of the rig, so the columns a level-1 rod filled above are emptied again.
  if (e.size() > 12 && at(12) != "0") {
    row.water_level.clear();
    row.float_name.clear();
    row.weight.clear();
    row.hook.clear();
    row.myword = colored(at(13), at(12));
  }
  return row;
}

}  // namespace game::screens
