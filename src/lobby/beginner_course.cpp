// A new player's first lobby: the settings dialog first, then one tip at a time.
#include "lobby/beginner_course.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/scrollbar.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "scenekit/popup.h"

namespace game::lobby {

namespace {

// The fisherman's line on the welcome layer, written once by open_beginner_course.
constexpr int kWelcomeString = 322;
// Indexed from 0 while tips count from 1: tip 1 reads entry 0 (319) and tip 3 reads entry 2 (321).
constexpr int kTipStrings[kBeginnerTipCount] = {319, 320, 321};

// Tip 2 is the canvas child "beginner_tip2", so the scene must name its tips 1 to
// kBeginnerTipCount.
engine::Object* tip_object(engine::Engine& engine, int tip) {
  return scenekit::canvas_child(engine, "beginner_tip" + std::to_string(tip));
}

}  // namespace

void open_beginner_course(engine::Engine& engine) {
  // Goes through the operation name that change_scene exposes, so the dialog opens the same way as
  // from a button.
  scenekit::call_operation(scenekit::find(engine, "Main Camera"), "change_scene", "setting");
  engine::Object* beginner = scenekit::canvas_child(engine, "beginner");
  scenekit::show(beginner);
  scenekit::set_text(scenekit::child_of(beginner, "grandpa_text"), string_text(kWelcomeString));
  for (int tip = 1; tip <= kBeginnerTipCount; ++tip) {
    engine::Object* object = tip_object(engine, tip);
    // All tips are hidden and given their text here; show_beginner_tip later only has to raise
    // one.
    scenekit::hide(object);
    scenekit::set_text(scenekit::child_of(object, "Text"), string_text(kTipStrings[tip - 1]));
  }
}

bool beginner_settings_open(engine::Engine& engine) {
  const engine::Object* dialog = scenekit::canvas_child(engine, "setting");
  // A canvas without the dialog counts as closed.
  return dialog && dialog->shown();
}

void show_beginner_tip(engine::Engine& engine, int tip) {
  // Needed for tip 1 only; close_beginner_tip also comes through here for tips 2 and 3, when the
  // welcome is hidden already.
  scenekit::hide(scenekit::canvas_child(engine, "beginner"));
  // The tips' spotlights sit on the first grounds, so the map is brought back to its start.
  if (engine::Object* bar = scenekit::find(engine, "Scrollbar Horizontal"))
    if (auto* scrollbar = bar->get_component<engine::ui::Scrollbar>()) scrollbar->set_value(0);
  scenekit::open_popup(tip_object(engine, tip));
}

bool close_beginner_tip(engine::Engine& engine, int tip) {
  scenekit::close_popup(tip_object(engine, tip));
  // After tip 1 or 2 the next tip opens and the result is false; tip 3 opens nothing and returns
  // true, which tells the caller the course is over.
  if (tip >= kBeginnerTipCount) return true;
  show_beginner_tip(engine, tip + 1);
  return false;
}

}  // namespace game::lobby
