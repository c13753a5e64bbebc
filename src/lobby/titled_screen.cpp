// A titled screen with a way back to the lobby.
#include "lobby/titled_screen.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "net/texts.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::lobby {

void titled_screen::configure(const nlohmann::json& s) {
  if (!s.is_object()) return;
  for (auto it = s.begin(); it != s.end(); ++it) {
    if (it.key() == "heading")
      heading = it.value().get<int>();
    else if (it.key() == "title")
      title = it.value().get<int>();
    else if (it.key() == "lines")
      lines = it.value().get<std::vector<int>>();
    else if (it.key() == "points")
      points = it.value().get<bool>();
    else
      throw std::invalid_argument("titled_screen: unknown setting \"" + it.key() +
                                  "\" (heading, title, lines, points)");
  }
}

void titled_screen::start() {
  using namespace scenekit;
  set_text(canvas_child(engine(), "header_title"), string_text(heading));
  set_text(canvas_child(engine(), "title"), string_text(title));
  std::string body;
  if (points) body = string_text(34) + std::to_string(variables.total_point);
  for (int line : lines) body += (body.empty() ? "" : "\n\n") + string_text(line);
  set_text(canvas_child(engine(), "body"), body);
  set_text(child_of(canvas_child(engine(), "back_btn"), "Text"), string_text(40));
}

}  // namespace game::lobby
