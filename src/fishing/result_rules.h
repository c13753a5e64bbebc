// Scoring a landed fish: its points and the trip's competition score. Pure.
#pragma once

#include <string>

#include "rules/catch_rules.h"

namespace game::fishing {

// The points of a landed fish: the shared rule of rules/catch_rules.h, which the server credits.
using rules::catch_points;

// The competition score after a catch: element 14 "0" adds the points; any other value keeps
// the best single fish.
int competition_score(int get_point, int fish_point, const std::string& element14);

// Whether a catch of `fish_point` also plays the big-catch sound.
inline bool is_big_catch(int fish_point) { return fish_point >= 1000; }

// The multiplier label of the success popup: "x" + count from 2 up, else empty.
std::string hook_buff_text(int hook_count);

// Scale of the fish's picture on the success popup: 0.1 + size / 70 x 0.7.
float fish_image_scale(float fish_size);

// The share of the success popup's five-star bar filled for a grade on the scale whose top is
// 70: whole stars (grade / 70 x 5, rounded; one at least for any grade, five at most), so the
// cut never falls inside a star.
float star_fill(float fish_rank);

}  // namespace game::fishing
