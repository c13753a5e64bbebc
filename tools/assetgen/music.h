// The game's music, composed in code: melody, harmony, bass and rhythm in one seamless loop.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Length of the piece before it repeats, in seconds.
double music_length_s();
// The piece as mono samples at `rate` per second; `seed` varies only the plucks' noise.
std::vector<float> compose_music(int rate, const std::string& seed);

}  // namespace assetgen
