// Header counters.
#include "scenekit/header.h"

#include "engine/ui/number_format.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::scenekit {

// Copies the wallet from the global game state into its labels. Entry 0 of owned_etc is the nets
// and entry 1 the sushi; a shorter list blanks the label.
void show_header_counters(engine::Engine& engine) {
  const auto& v = variables;
  set_text(find(engine, "my_coin"), engine::ui::format_n0(v.my_coin));
  set_text(find(engine, "net_num"), v.owned_etc.size() > 0 ? v.owned_etc[0] : std::string());
  set_text(find(engine, "sushi_num"), v.owned_etc.size() > 1 ? v.owned_etc[1] : std::string());
}

}  // namespace game::scenekit
