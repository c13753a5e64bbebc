// The engine's text splitting is the base library's.
#pragma once

#include "base/text.h"

namespace engine {
using base::split;
using base::split_views;
}  // namespace engine
