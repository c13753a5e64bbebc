// The ambient sea of each area: waves, wind and birds, as one seamless loop.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Length of the loop in seconds.
double ambience_length_s();
// Area 0..3 (the sounds "point1".."point4") as mono samples at `rate` per second.
std::vector<float> sea_ambience(int area, int rate, const std::string& seed);

}  // namespace assetgen
