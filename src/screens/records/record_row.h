// One line of the recent-records reply turned into the texts of its row: fish, size, points,
// ground, rod with level, and either the rig columns (level-1 rods only) or the player's
// coloured VIP word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::screens {

struct RecordRow {
  std::string date;
  std::string player;
  std::string fish_picture;  // resource path, "" for a fish outside the table
  std::string fishname;
  std::string fishsize;   // "<size> cm"
  std::string fishpoint;  // thousands grouped: "2,900"
  std::string mapname;
  std::string rod_name;     // rod name + " Lv" + level
  std::string water_level;  // "<depth>m", or "" when the rig is not shown
  std::string float_name;
  std::string weight;
  std::string hook;
  std::optional<std::string> myword;  // "<color=#RRGGBB>word</color>" when the player has one
};

// Splits `record` on "," and fills the row; missing elements count as empty.
RecordRow record_row(std::string_view record);

}  // namespace game::screens
