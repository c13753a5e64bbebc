// The window joined to the session: frames, overlay labels, the face for Han characters.
#include "app/game/window_hookup.h"

#include <vector>

#include "diag/immediate_label.h"
#include "state/variables.h"

namespace app::game {

namespace {

// The face Han characters are drawn in follows the player's language.
platform::sdl::Script han_script(int lang_type) {
  switch (lang_type) {
    case 22:
      return platform::sdl::Script::Japanese;
    case 6:
      return platform::sdl::Script::ChineseTraditional;
    default:
      return platform::sdl::Script::ChineseSimplified;
  }
}

std::vector<platform::sdl::OverlayLabel> overlay_labels(const engine::SceneManager& scenes) {
  std::vector<platform::sdl::OverlayLabel> out;
  for (const auto& l : ::game::diag::draw_immediate_labels(scenes))
    out.push_back({l.text,
                   {static_cast<float>(l.rect.x_px), static_cast<float>(l.rect.y_px),
                    static_cast<float>(l.rect.width_px), static_cast<float>(l.rect.height_px)},
                   {l.style.color[0], l.style.color[1], l.style.color[2], l.style.color[3]},
                   l.style.font_size_px});
  return out;
}

}  // namespace

void hook_window(platform::sdl::SdlPlatform& window, GameSession& session) {
  window.attach(session.engine());
  window.set_overlay_source([&session] { return overlay_labels(session.engine().scenes()); });
  // The face for Han characters follows the language, from the next frame on.
  window.set_han_script(han_script(::game::variables.lang_type));
  session.add_settle_hook([&window] { window.set_han_script(han_script(::game::variables.lang_type)); });
}

}  // namespace app::game
