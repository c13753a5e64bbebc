// A titled screen with a way back to the lobby.
#include "lobby/titled_screen.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::lobby {

// The table of setting names is a function-local static: built on the first call and reused by
// later titled_screen objects, with `apply` writing into this one.
void titled_screen::configure(const nlohmann::json& s) {
  static const engine::ComponentSettings<titled_screen> kSettings({
      engine::setting("heading", &titled_screen::heading),
      engine::setting("title", &titled_screen::title),
      engine::setting("lines", &titled_screen::lines),
      engine::setting("points", &titled_screen::points),
  });
  kSettings.apply(*this, s);
}

void titled_screen::start() {
  scenekit::set_text(scenekit::canvas_child(engine(), "header_title"), string_text(heading));
  scenekit::set_text(scenekit::canvas_child(engine(), "title"), string_text(title));
  std::string body;
  // The points, when wanted, open the body; a blank line goes in only once the body has text. With
  // points, a total of 120 and lines {7}, the body is string 34, "120", a blank line, string 7.
  if (points) body = string_text(34) + std::to_string(variables.total_point);
  for (int line : lines) body += (body.empty() ? "" : "\n\n") + string_text(line);
  scenekit::set_text(scenekit::canvas_child(engine(), "body"), body);
  scenekit::set_text(scenekit::child_of(scenekit::canvas_child(engine(), "back_btn"), "Text"),
                     string_text(40));
}

}  // namespace game::lobby
