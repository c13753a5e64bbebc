// The one game-state record of the run, its reset and the debug-log gate it drives.
#include "state/variables.h"

#include "engine/core/log.h"

namespace game {

Variables variables;

void reset_variables() { variables = Variables{}; }

void install_log_gate() {
  engine::Log::set_gate([] { return variables.is_log; });
}

}  // namespace game
