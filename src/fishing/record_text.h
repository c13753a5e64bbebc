// The fishing scene's texts beside the state's lenient list readers (state/texts.h, which
// the scene reads its lists with): log numbers and whether a competition is running.
#pragma once

#include <string>
#include <vector>

#include "state/texts.h"

namespace game::fishing {

// A float as the log writes it: the shortest plain text that reads back the same ("0.8", "20").
std::string log_number(float value);

// r of the competition time factor: element 0 over element 11 as decimals. The default
// record ("-1", "-1") gives 1; an element 11 of 0 (no division possible) also gives 1.
float competition_time_ratio(const std::vector<std::string>& competition_info);

// The competition is running: element 0 is not "-1" and element 1 is not "0".
bool competition_is_running(const std::vector<std::string>& competition_info);

}  // namespace game::fishing
