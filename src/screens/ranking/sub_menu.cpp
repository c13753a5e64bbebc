// The ranking screen's tabs: tab picture tints and the header each tab shows.
#include "screens/ranking/sub_menu.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "scenekit/objects.h"
#include "scenekit/tint.h"

namespace game::screens {
namespace {

// Switches the ranking screen's header between two tabs. Each handler sets both tab tints and the
// state of the same three header objects, so the result does not depend on which tab was showing
// before. No list rows are touched here.
const engine::ui::Color kActiveTab{1.0f, 0.73f, 0.0f, 1.0f};
const engine::ui::Color kIdleTab{0.6f, 0.57f, 0.49f, 1.0f};

}  // namespace

sub_menu::sub_menu() {
  expose("rank_btn1", [this] { rank_btn1(); });
  expose("rank_btn2", [this] { rank_btn2(); });
}

void sub_menu::rank_btn1() {
  auto& e = engine();
  scenekit::set_image_color(scenekit::find(e, "rank1"), kActiveTab);
  scenekit::set_image_color(scenekit::find(e, "rank2"), kIdleTab);
  scenekit::hide(scenekit::canvas_child(e, "hof_desc"));
  scenekit::hide(scenekit::canvas_child(e, "table1_2"));
  scenekit::show(scenekit::canvas_child(e, "table1"));
}

// The exact opposite of rank_btn1. A header object added to one handler needs its counterpart in
// the other, or it stays on screen after a tab change.
void sub_menu::rank_btn2() {
  auto& e = engine();
  scenekit::set_image_color(scenekit::find(e, "rank1"), kIdleTab);
  scenekit::set_image_color(scenekit::find(e, "rank2"), kActiveTab);
  scenekit::show(scenekit::canvas_child(e, "hof_desc"));
  scenekit::show(scenekit::canvas_child(e, "table1_2"));
  scenekit::hide(scenekit::canvas_child(e, "table1"));
}

}  // namespace game::screens
