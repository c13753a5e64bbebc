// The assist screen's rules: the running assist's bar and label, which finish-now buttons the
// sushi count allows, and the reward panel's texts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game::screens {

// Full duration of each assist by number (element 0 is never read), in the server's unit.
inline constexpr std::array<float, 5> kAssistMax = {0, 60, 120, 240, 480};
inline constexpr int kAssistCount = 4;

struct AssistGauge {
  float fill = 0;        // the bar's horizontal scale, 1 - remaining / full
  std::string label;     // string 392 once over, else string 393 with the remaining time
  bool time_up = false;  // the bar is full: the reward can be collected
};

// The bar of assist `number` (1..4) with `remaining` as sent by the server.
AssistGauge assist_gauge(int number, const std::string& remaining);
// Whether finishing assist `number` (1..4) at once is allowed with `sushi` held.
bool can_finish_now(int number, int sushi);

struct AssistReward {
  std::string picture;  // resource path
  std::string name;
  std::string say;  // what the helper says
};

// The reward panel for the assist state `assist` (elements 2 to 5 of the reply).
AssistReward assist_reward(const std::vector<std::string>& assist);

}  // namespace game::screens
