// The catch notice in the fishing scene.
#include "fishing/catch_notice.h"

#include <string>

#include "engine/core/engine.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "scenekit/units.h"

namespace game::fishing {

namespace {
constexpr int kCaughtString = 295;  // " caught!" after the points
}  // namespace

void show_catch_notice(engine::Engine& engine, engine::Component& controller,
                       const net::CatchNoticeNews& notice) {
  scenekit::show(scenekit::child_of(engine, "Canvas", "grandpa_back"));
  // A picture of "0" stands for none and falls back to the general notice sprite; "7" would load
  // "announcer/7".
  scenekit::set_sprite(scenekit::find(engine, "grandpa"),
                       notice.picture != "0" ? "announcer/" + notice.picture : "ui/notice");
  // The colour tags take effect only while the label has rich text on; with it off they would
  // appear as plain characters.
  scenekit::set_text(scenekit::find(engine, "tutorial_text"),
                     "<color=#00ff00>" + notice.nickname + "</color>\n" + notice.fish + " " +
                         scenekit::centimetres(notice.size) + "! <color=#FFC600>" + notice.points +
                         "</color>" + net::string_n(kCaughtString));
  scenekit::restart_sound(engine, "notice");
  // Called by name, so the controller must expose "close_tutorial", as print_buoy_pos does in its
  // constructor.
  engine.scheduler().invoke(controller, "close_tutorial", kNoticeShownS);
}

}  // namespace game::fishing
