// Points and the competition score of a landed fish.
#include "fishing/result_rules.h"

#include <algorithm>

#include "fishing/fish_choice.h"

namespace game::fishing {

// Turns a landed fish's figures into points, score, label and picture scale through functions that
// keep no state.
int catch_points(float fish_point_rate, float fish_rank, float fish_size, int hook_count) {
  // Rate 0.5, rank 1, size 45 and one hook give 22.5, which rounds to 22.
  return round_half_even(fish_point_rate * (fish_rank * fish_size * static_cast<float>(hook_count)));
}

int competition_score(int get_point, int fish_point, const std::string& element14) {
  if (element14 == "0") return get_point + fish_point;
  return std::max(get_point, fish_point);
}

std::string hook_buff_text(int hook_count) { return hook_count >= 2 ? "x" + std::to_string(hook_count) : ""; }

float fish_image_scale(float fish_size) { return 0.1f + fish_size / 70.0f * 0.7f; }

}  // namespace game::fishing
