// Points and the competition score of a landed fish.
#include "fishing/result_rules.h"

#include <algorithm>
#include <cmath>

namespace game::fishing {

int competition_score(int get_point, int fish_point, const std::string& element14) {
  if (element14 == "0") return get_point + fish_point;
  return std::max(get_point, fish_point);
}

std::string hook_buff_text(int hook_count) { return hook_count >= 2 ? "x" + std::to_string(hook_count) : ""; }

float fish_image_scale(float fish_size) { return 0.1f + fish_size / 70.0f * 0.7f; }

float star_fill(float fish_rank) {
  constexpr float kStars = 5, kRankTop = 70;
  // Written as a negation so that NaN also gives an empty bar.
  if (!(fish_rank > 0)) return 0;
  // A grade of 40 gives 2.86, rounded to 3 stars, so 0.6; a grade of 3 rounds to 0 and is raised
  // to one star, 0.2.
  return std::clamp(std::round(fish_rank / kRankTop * kStars), 1.0f, kStars) / kStars;
}

}  // namespace game::fishing
