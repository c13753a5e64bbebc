// Opening the first scene, directly or after the title's sign-in.
#include "app/game/first_scene.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "state/variables.h"

namespace app::game {

namespace {

// Longest wait for the sign-in on the wall clock (30 frames a second); on the virtual clock
// requests are settled each frame, so the account arrives within a few frames.
constexpr long kMaxSignInFrames = 60 * 30;

// The names of the scene files, for the message about an unknown one.
std::string scene_names(const engine::Resources& resources) {
  std::vector<std::string> names;
  for (const auto& root : resources.roots()) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "scenes", ec))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

bool signed_in() { return ::game::variables.lang_type != -1 && !::game::variables.stringlist.empty(); }

std::string error_text(const engine::SceneManager& scenes) {
  engine::Object* o = scenes.find_path("Canvas/error_layer/error_text");
  auto* text = o ? o->get_component<engine::ui::Text>() : nullptr;
  return text ? text->text() : std::string("the error layer showed");
}

}  // namespace

void open_first_scene(GameSession& session, const std::optional<std::string>& scene) {
  engine::Engine& engine = session.engine();
  if (scene && !engine.resources().find(*scene, {".json"}, {"scenes"}))
    throw std::runtime_error("--scene " + *scene + ": there is no such scene; the scenes are " +
                             scene_names(engine.resources()));
  session.start();
  if (!scene) return;
  for (long i = 0; i < kMaxSignInFrames && !signed_in(); ++i) {
    if (session.quit_requested()) return;
    if (::game::variables.is_popup)
      throw std::runtime_error("--scene " + *scene +
                               ": the sign-in on the title failed: " + error_text(engine.scenes()));
    session.frame();
  }
  if (!signed_in())
    throw std::runtime_error(
        "--scene " + *scene +
        ": the title did not sign in within a minute; check the server (--server) or run "
        "without --scene to see the title");
  engine.scenes().load(*scene);
}

}  // namespace app::game
