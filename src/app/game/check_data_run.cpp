// The data check run.
#include "app/game/check_data_run.h"

#include <iostream>

#include "data/check/data_check.h"
#include "engine/core/resources.h"

namespace app::game {

int run_check_data() { return data::run_data_check(engine::Resources::from_environment(), std::cout); }

}  // namespace app::game
