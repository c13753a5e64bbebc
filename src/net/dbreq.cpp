// dbreq as a component (its operations bound to controls), the shared helpers, and
// registration. The commands themselves live in the files of their groups.
#include "net/dbreq.h"

#include "data/languages.h"
#include "engine/core/arg.h"
#include "engine/ui/number_format.h"
#include "net/command.h"
#include "state/variables.h"

namespace game {

dbreq::dbreq() {
  expose("start_coinupdate", [this] { start_coinupdate(); });
  expose("start_share", [this](const engine::Arg& arg) { start_share(engine::arg_int(arg)); });
}

bool dbreq::res_exception(engine::Engine& engine, const engine::http::Exchange& request) {
  return net::res_exception(engine, request);
}

std::string dbreq::addComma(std::string_view num) { return engine::ui::group_thousands(num); }

int dbreq::count_catched_fish() {
  int count = 0;
  for (const auto& entry : variables.catched_fish)
    if (entry != "0") ++count;
  return count;
}

int dbreq::string2langType(std::string_view lang) { return game::string2langType(lang); }

namespace net {
void register_components(engine::ComponentRegistry& registry) { registry.add<dbreq>("dbreq"); }
}  // namespace net

}  // namespace game
