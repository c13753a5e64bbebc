// The engine's debug log is the base library's (one log for the game and the server).
#pragma once

#include "base/log.h"

namespace engine {
using base::Log;
}  // namespace engine
