// Drawing the VIP replies.
#include "screens/vip/show_vip.h"

#include <string>

#include "base/text.h"
#include "engine/core/engine.h"
#include "net/texts.h"
#include "scenekit/objects.h"

namespace game::screens {

namespace {

// Draws two kinds of reply on the VIP screen. VIP news loads the whole scene again, so that
// show_vip::start redraws it from the shared variables. A code check changes just the result text
// and the accept button, leaving the rest of the screen as it is.
constexpr int kOwnCodeString = 412;
constexpr int kFriendFoundString = 409;  // "d1" is the friend's name
constexpr int kNoSuchCodeString = 410;

void draw_code_check(engine::Engine& engine, const net::VpCodeNews& news) {
  engine::Object* result = scenekit::child_of(engine, "input_vpcode_back", "result_text");
  engine::Object* ok = scenekit::child_of(engine, "input_vpcode_back", "btn_ok");
  scenekit::show(result);
  using Result = net::VpCodeNews::Result;
  if (news.result == Result::Own) {
    scenekit::set_text(result, net::string_n(kOwnCodeString));  // the button keeps its state
  } else if (news.result == Result::Found) {
    scenekit::set_text(result, base::replace_all(net::string_n(kFriendFoundString), "d1",
                                                 "<color=#00ff00>" + news.nickname + "</color>"));
    scenekit::set_interactable(ok, true);
  } else {
    scenekit::set_text(result, net::string_n(kNoSuchCodeString));
    // Switched off explicitly because an earlier check may have found a friend and enabled it.
    scenekit::set_interactable(ok, false);
  }
}

}  // namespace

void draw_vip_news(engine::Engine& engine, const net::ReplyNews& news) {
  // The reply can come after the player has moved to another scene; without this test it would
  // pull them back.
  if (std::holds_alternative<net::VipNews>(news) && scenekit::active_scene(engine) == "Vip_scene")
    scenekit::load_scene(engine, "Vip_scene");
  if (const auto* check = std::get_if<net::VpCodeNews>(&news)) draw_code_check(engine, *check);
}

}  // namespace game::screens
