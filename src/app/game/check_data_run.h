// `saltline --check-data`: checks the shipped game tables.
#pragma once

namespace app::game {

// Prints every problem (or a success note) and returns 0 when the data is good, 1 otherwise.
int run_check_data();

}  // namespace app::game
