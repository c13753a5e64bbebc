// The fish book: one row per fish, the "new" marks, and the large view of a caught fish.
#include "screens/fishbook/show_fish.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"
#include "scenekit/tint.h"
#include "screens/fishbook/habitat_text.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {
namespace kit = scenekit;

// Sizes read "30 cm": the number, a space, the unit.
constexpr const char* kCmSuffix = " cm";

const engine::ui::Color kCaughtPicture{1.0f, 1.0f, 1.0f, 1.0f};
const engine::ui::Color kRecordText{1.0f, 185.0f / 255.0f, 0.0f, 1.0f};

std::string best_of(std::size_t i) {
  const auto& caught = variables.catched_fish;
  return i < caught.size() ? caught[i] : std::string("0");
}

}  // namespace

show_fish::show_fish() {
  expose("open_fishview", [this](const engine::Arg& a) { open_fishview(engine::arg_int(a)); });
  expose("close_fishview", [this] { close_fishview(); });
}

void show_fish::start() {
  auto& e = engine();
  auto& v = variables;
  kit::set_text(kit::find(e, "title"), string_text(317));
  kit::set_text(kit::find(e, "txt_back"), string_text(40));
  kit::set_text(kit::child_of(kit::canvas_child(e, "view_fish"), "Button/Text"), string_text(39));
  kit::set_text(kit::find(e, "fishlist_info"), "[ " + std::to_string(v.catched_fish_count) + " / " +
                                                   std::to_string(v.fishlist.size()) + " ]");
  for (std::size_t i = 0; i < v.fishlist.size(); ++i) {
    const FishItem& fish = v.fishlist[i];
    const std::string best = best_of(i);
    const std::string old = i < v.old_catched_fish.size() ? v.old_catched_fish[i] : std::string("0");
    obj_ = kit::add_row(e, kRowTemplate, &object());
    if (old == best) kit::hide(kit::child_of(obj_, "new"));
    engine::Object* picture = kit::child_of(obj_, "fish_img");
    kit::set_sprite(picture, fish.src);
    kit::set_fill(kit::child_of(obj_, "fish_rank"), fish.fish_rank / kFishRankTop);
    kit::set_text(kit::child_of(obj_, "fish_name"), "?");
    kit::set_text(kit::child_of(obj_, "fish_info"), habitat_text(fish));
    kit::set_text(kit::child_of(obj_, "fish_record_text"), string_text(318));
    engine::Object* record = kit::child_of(obj_, "fish_record");
    kit::set_text(record, best + kCmSuffix);
    if (best != "0") {
      kit::set_image_color(picture, kCaughtPicture);
      kit::set_text(kit::child_of(obj_, "fish_name"), string_text(fish.name));
      kit::set_text_color(record, kRecordText);
    }
    if (picture) picture->set_name("f:" + std::to_string(i));
  }
  v.is_new_fish = false;
}

void show_fish::update() {
  const auto* events = engine::ui::EventSystem::of(engine());
  if (!events || !events->pointer_pressed_this_frame()) return;
  const engine::Object* selected = events->selected();
  if (!selected) return;
  const auto parts = engine::split(selected->name(), ':');
  if (parts.size() < 2 || parts[0] != "f") return;
  const int i = std::atoi(parts[1].c_str());
  if (i < 0 || best_of(static_cast<std::size_t>(i)) == "0") return;
  open_fishview(i);
  kit::restart_sound(engine(), "touch");
}

void show_fish::open_fishview(int i) {
  auto& v = variables;
  if (i < 0 || static_cast<std::size_t>(i) >= v.fishlist.size()) return;
  const FishItem& fish = v.fishlist[static_cast<std::size_t>(i)];
  const std::string best = best_of(static_cast<std::size_t>(i));
  engine::Object* view = kit::canvas_child(engine(), "view_fish");
  kit::show(view);
  v.is_popup = true;
  engine::Object* picture = kit::child_of(view, "fish_img");
  kit::set_sprite(picture, fish.src);
  if (picture) {
    const float s = fishview_scale(best);
    picture->transform().set_local_scale({s, s, 1.0f});
  }
  kit::set_fill(kit::child_of(view, "fish_rank"), fish.fish_rank / kFishRankTop);
  kit::set_text(kit::child_of(view, "fish_info"), habitat_text(fish));
  kit::set_text(kit::child_of(view, "fish_record_text"), string_text(318));
  engine::Object* record = kit::child_of(view, "fish_record");
  kit::set_text(record, best + kCmSuffix);
  kit::set_text_color(record, kRecordText);
  kit::set_text(kit::child_of(view, "fish_name"), string_text(fish.name));
}

void show_fish::close_fishview() {
  kit::hide(kit::canvas_child(engine(), "view_fish"));
  variables.is_popup = false;
}

}  // namespace game::screens
