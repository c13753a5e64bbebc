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
#include "scenekit/units.h"
#include "screens/fishbook/habitat_text.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {

// Lists the fish table as rows and opens a large view for a caught fish. A fish's index in the
// table ties everything together: it selects the best size, the earlier best size and the
// picture's object name, from which update reads it back after a press. A best size of "0" means
// not caught, which keeps the row's name at "?" and its picture closed to touch. The large view
// sets the shared is_popup flag, and closing it clears the flag.
const engine::ui::Color kCaughtPicture{1.0f, 1.0f, 1.0f, 1.0f};
const engine::ui::Color kRecordText{1.0f, 185.0f / 255.0f, 0.0f, 1.0f};

// The list of best sizes may be shorter than the fish table; a fish past its end counts as not
// caught.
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
  scenekit::set_text(scenekit::find(e, "title"), string_text(317));
  scenekit::set_text(scenekit::find(e, "txt_back"), string_text(40));
  scenekit::set_text(scenekit::child_of(scenekit::canvas_child(e, "view_fish"), "Button/Text"),
                     string_text(39));
  scenekit::set_text(scenekit::find(e, "fishlist_info"), "[ " + std::to_string(v.catched_fish_count) + " / " +
                                                             std::to_string(v.fishlist.size()) + " ]");
  // Rows are made in table order, and `i` must stay the table index because it ends up in the
  // picture's name.
  for (std::size_t i = 0; i < v.fishlist.size(); ++i) {
    const FishItem& fish = v.fishlist[i];
    const std::string best = best_of(i);
    const std::string old = i < v.old_catched_fish.size() ? v.old_catched_fish[i] : std::string("0");
    obj_ = scenekit::add_row(e, kRowTemplate, &object());
    // The "new" mark stays only where the best size differs from the earlier one, so a better
    // catch of a known fish is marked as well as a first one. The two are compared as text.
    if (old == best) scenekit::hide(scenekit::child_of(obj_, "new"));
    engine::Object* picture = scenekit::child_of(obj_, "fish_img");
    scenekit::set_sprite(picture, fish.src);
    // The fill is a share of 70: a fish_rank of 35 fills half.
    scenekit::set_fill(scenekit::child_of(obj_, "fish_rank"), fish.fish_rank / kFishRankTop);
    // Placeholder for a fish not caught yet; the branch below replaces it with the real name.
    scenekit::set_text(scenekit::child_of(obj_, "fish_name"), "?");
    scenekit::set_text(scenekit::child_of(obj_, "fish_info"), habitat_text(fish));
    scenekit::set_text(scenekit::child_of(obj_, "fish_record_text"), string_text(318));
    engine::Object* record = scenekit::child_of(obj_, "fish_record");
    scenekit::set_text(record, scenekit::centimetres(best));
    if (best != "0") {
      scenekit::set_image_color(picture, kCaughtPicture);
      scenekit::set_text(scenekit::child_of(obj_, "fish_name"), string_text(fish.name));
      scenekit::set_text_color(record, kRecordText);
    }
    // Renaming comes last, since the picture is looked up as "fish_img" above and can no longer be
    // found by that name afterwards.
    if (picture) picture->set_name("f:" + std::to_string(i));
  }
  // Listing the fish counts as having seen the new ones.
  v.is_new_fish = false;
}

// Acts only in the frame of the press. The selected object's name is split at ":", so "f:12" opens
// fish 12 and objects with other names are passed over.
void show_fish::update() {
  const auto* events = engine::ui::EventSystem::of(engine());
  if (!events || !events->pointer_pressed_this_frame()) return;
  const engine::Object* selected = events->selected();
  if (!selected) return;
  const auto parts = engine::split(selected->name(), ':');
  if (parts.size() < 2 || parts[0] != "f") return;
  const int i = std::atoi(parts[1].c_str());
  // The sign is checked before the cast, as a negative number would turn into a huge index. An
  // index past the best sizes reads as "0" and stops here too.
  if (i < 0 || best_of(static_cast<std::size_t>(i)) == "0") return;
  open_fishview(i);
  scenekit::restart_sound(engine(), "touch");
}

// Checks the index but not whether the fish was caught; update does that before it calls. A bad
// index returns before the view or is_popup is touched.
void show_fish::open_fishview(int i) {
  auto& v = variables;
  if (i < 0 || static_cast<std::size_t>(i) >= v.fishlist.size()) return;
  const FishItem& fish = v.fishlist[static_cast<std::size_t>(i)];
  const std::string best = best_of(static_cast<std::size_t>(i));
  engine::Object* view = scenekit::canvas_child(engine(), "view_fish");
  scenekit::show(view);
  v.is_popup = true;
  engine::Object* picture = scenekit::child_of(view, "fish_img");
  scenekit::set_sprite(picture, fish.src);
  if (picture) {
    // The scale follows the best size: 80 cm gives 0.8 + 0.5 = 1.3 in width and height.
    const float s = fishview_scale(best);
    picture->transform().set_local_scale({s, s, 1.0f});
  }
  scenekit::set_fill(scenekit::child_of(view, "fish_rank"), fish.fish_rank / kFishRankTop);
  scenekit::set_text(scenekit::child_of(view, "fish_info"), habitat_text(fish));
  scenekit::set_text(scenekit::child_of(view, "fish_record_text"), string_text(318));
  engine::Object* record = scenekit::child_of(view, "fish_record");
  scenekit::set_text(record, scenekit::centimetres(best));
  scenekit::set_text_color(record, kRecordText);
  scenekit::set_text(scenekit::child_of(view, "fish_name"), string_text(fish.name));
}

// Clears is_popup along with hiding the view; left set, it would still report an open popup.
void show_fish::close_fishview() {
  scenekit::hide(scenekit::canvas_child(engine(), "view_fish"));
  variables.is_popup = false;
}

}  // namespace game::screens
