// The texts that describe a ground on the lobby map: its depth range, its bottom and the
// lock label of a ground that needs more species.
#pragma once

#include <string>

#include "data/rows.h"

namespace game::lobby {

// The depths from water_level x 13 to water_level x 23 in metres (0.5 gives "6.5 ~ 11.5 m").
std::string depth_range_text(float water_level);
// The names of sand (string 72), rock (73), coral (74) and grass (75) for each flag set, in
// that order, joined by ", "; empty for a ground with none.
std::string bottom_text(const MapItem& ground);
// "<color=#FFFF00>" + string 323 with "d1" replaced by n + "</color>".
std::string lock_text(int ground);
// `text` with every "d1" replaced by `with`.
std::string replace_d1(std::string text, const std::string& with);

}  // namespace game::lobby
