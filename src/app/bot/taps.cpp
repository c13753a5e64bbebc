// The bot's taps and reads on the screens.
#include "app/bot/taps.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/actions.h"
#include "engine/ui/text.h"

namespace app::bot {

// Finds screen objects by path for the bot; shown_at gates every tap, while text_at skips that
// gate and also reads labels that are hidden.
engine::Object* shown_at(engine::Engine& engine, const std::string& path) {
  engine::Object* o = engine.scenes().find_path(path);
  return o && o->shown() ? o : nullptr;
}

bool tap(engine::Engine& engine, const std::string& path) {
  engine::Object* o = shown_at(engine, path);
  // The null test runs first, so click is never handed a missing or hidden object; a refused click
  // also returns false and prints no trace.
  const bool ok = o && engine::ui::click(*o);
  if (ok && std::getenv("BOT_TRACE"))
    std::fprintf(stderr, "bot: tap %s at %.1f\n", path.c_str(), engine.clock().time_since_start());
  return ok;
}

std::string text_at(engine::Engine& engine, const std::string& path) {
  engine::Object* o = engine.scenes().find_path(path);
  auto* text = o ? o->get_component<engine::ui::Text>() : nullptr;
  return text ? text->text() : std::string();
}

}  // namespace app::bot
