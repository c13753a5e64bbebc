// The engine's resource paths are the base library's, so the server reads the same files
// without linking the engine.
#pragma once

#include "base/resources.h"

namespace engine {
using base::ResourceError;
using base::Resources;
}  // namespace engine
