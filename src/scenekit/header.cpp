// Header counters.
#include "scenekit/header.h"

#include <charconv>
#include <string_view>

#include "engine/ui/number_format.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::scenekit {

namespace {

// A count as the server wrote it, with thousands separators once it is a whole number
// ("1250" -> "1,250"); any other text as it stands.
std::string grouped_count(const std::vector<std::string>& counts, std::size_t at) {
  if (at >= counts.size()) return "";
  const std::string_view text = counts[at];
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::string(text);
  return engine::ui::format_n0(static_cast<double>(value));
}

}  // namespace

void show_header_counters(engine::Engine& engine) {
  const auto& v = variables;
  set_text(find(engine, "my_coin"), engine::ui::format_n0(v.my_coin));
  set_text(find(engine, "net_num"), grouped_count(v.owned_etc, 0));
  set_text(find(engine, "sushi_num"), grouped_count(v.owned_etc, 1));
}

}  // namespace game::scenekit
