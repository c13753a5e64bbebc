// Share buttons and lock marks.
#include "lobby/share_buttons.h"

#include <string>

#include "engine/core/engine.h"
#include "net/texts.h"
#include "scenekit/addresses.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::lobby {

namespace {
// The exclusive upper end of the ground numbers below: the last lock mark is on ground 10.
constexpr int kGrounds = 11;
// Just "0" counts as not shared. An unset flag reads as "" and keeps the button from being shown,
// as does the "1" that start_share writes.
bool not_shared(const std::optional<std::string>& flag) { return flag.value_or("") == "0"; }
}  // namespace

void set_share_buttons(engine::Engine& engine) {
  const auto& v = variables;
  engine::Object* fb = scenekit::canvas_child(engine, "share_fb");
  engine::Object* tw = scenekit::canvas_child(engine, "share_tw");
  engine::Object* gp = scenekit::canvas_child(engine, "share_gp");
  scenekit::set_text(scenekit::child_of(fb, "Text"), string_text(329));
  scenekit::set_text(scenekit::child_of(tw, "Text"), string_text(329));
  scenekit::set_text(scenekit::child_of(gp, "Text"), string_text(330));
  // Facebook refuses its share dialog without the game's application id: with none set, the
  // button stays hidden and the other shares keep their rewards.
  const bool facebook_set_up = !scenekit::addresses_from(engine.settings()).facebook_app_id.empty();
  if (facebook_set_up && not_shared(v.fb_check) && v.catched_fish_count > 0) scenekit::show(fb);
  if (not_shared(v.tw_check) && v.catched_fish_count > 0) scenekit::show(tw);
  if (not_shared(v.gp_check) && v.catched_fish_count > 4) scenekit::show(gp);
  for (int i = v.catched_fish_count + 1; i < kGrounds; ++i)
    scenekit::show(scenekit::child_of(engine, std::to_string(i), "Image"));
}

}  // namespace game::lobby
