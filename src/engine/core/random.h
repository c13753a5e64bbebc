// The game's seedable uniform random source: the shared one of base/random.h, which the
// deterministic trip core uses too.
#pragma once

#include "base/random.h"

namespace engine {

using Random = base::Random;

}  // namespace engine
