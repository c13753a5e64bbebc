// Catch and trip commands: the landed fish, the fish-book catch list, the catch notices of the
// lobby chat and the fishing scene, the end of the beginner guide, the boat ground's window and
// the recent records.
#include "engine/core/engine.h"
#include "net/command.h"
#include "net/dbreq.h"
#include "net/reply.h"
#include "net/session.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "scenekit/units.h"
#include "state/variables.h"

namespace game {
namespace {

using net::with_fields;

constexpr double kNoticeShownS = 4.5;  // the fishing scene's notice closes after this long

void apply_update_catched_fish(engine::Engine&, const std::string& reply) {
  // The reply is the complete list of hook counts joined by commas, and it replaces the old list
  // as a whole.
  variables.owned_hook = net::split(reply, ',');
}

void apply_catched_fish(engine::Engine& engine, const std::string& reply) {
  auto& v = variables;
  const auto fetched = net::split(reply, ',');
  // Positions beyond the shorter list are left alone. The old value is copied even where nothing
  // changed, so afterwards the two lists differ just where this reply brought news: current {0,3}
  // and fetched {2,3} give old {0,3}, current {2,3} and is_new_fish raised. The flag is not
  // lowered here.
  for (std::size_t k = 0; k < fetched.size() && k < v.catched_fish.size(); ++k) {
    net::element(v.old_catched_fish, static_cast<int>(k)) = v.catched_fish[k];
    if (fetched[k] != v.catched_fish[k]) {
      v.catched_fish[k] = fetched[k];
      v.is_new_fish = true;
    }
  }
  // The new count must be stored before set_share_btn is called, since the share buttons and lock
  // marks depend on it.
  v.catched_fish_count = dbreq::count_catched_fish();
  scenekit::call_operation(scenekit::find(engine, "Main Camera"), "now_location", "set_share_btn");
}

void show_notice_in_fishing_scene(engine::Engine& engine, const net::Pieces& p) {
  scenekit::show(scenekit::child_of(engine, "Canvas", "grandpa_back"));
  const std::string& picture = p.at(6);
  // Piece 6 names the announcer's picture: "7" gives "announcer/7", while "0" means none and falls
  // back to the common notice picture.
  scenekit::set_sprite(scenekit::find(engine, "grandpa"),
                       picture != "0" ? "announcer/" + picture : "ui/notice");
  scenekit::set_text(scenekit::find(engine, "tutorial_text"),
                     "<color=#00ff00>" + p.at(0) + "</color>\n" + net::fish_name(p.int_at(1)) + " " +
                         scenekit::centimetres(p.at(2)) + "! <color=#FFC600>" + p.at(3) + "</color>" +
                         net::string_n(295));
  // Remembering the number matters for the next select_notice, which sends it back to the server
  // as "notice_no".
  variables.notice_no = p.int_at(4);
  scenekit::restart_sound(engine, "notice");
  if (engine::Object* sphere = scenekit::find(engine, "Sphere"))
    if (engine::Component* fishing = sphere->get_component("print_buoy_pos"))
      engine.scheduler().invoke(*fishing, "close_tutorial", kNoticeShownS);
}

void show_notice_in_lobby(engine::Engine& engine, const net::Pieces& p) {
  auto& v = variables;
  v.notice_no = p.int_at(4);
  const std::string& fish = net::fish_name(p.int_at(1));
  // A saved history gets the same notice as a "-1" record, in the field order append_chat_lines
  // reads. The notice number (piece 4) is dropped and the ground (piece 5) stays a number, because
  // append_chat_lines looks its name up when it rebuilds the text. An empty history is left empty,
  // and just the visible text grows.
  if (!v.chat_saved.empty())
    v.chat_saved += "$-1#" + p.at(0) + "#" + fish + "#" + p.at(2) + "#" + p.at(3) + "#" + p.at(5);
  scenekit::append_text(
      scenekit::find(engine, "chat_text"),
      net::catch_notice_line(p.at(0), fish, p.at(2), p.at(3), net::ground_name(p.int_at(5))));
}

void apply_select_notice(engine::Engine& engine, const std::string& reply) {
  // Stored before the empty test, so catching_info is replaced even when the reply holds no
  // notice.
  variables.catching_info = net::split(reply, ',');
  const net::Pieces p(reply, ',');
  if (p.at(0).empty()) return;
  // The scene is looked up when the reply arrives, not when the request was sent, so a notice that
  // lands after a scene change is drawn for the new scene. In other scenes nothing is shown and
  // notice_no keeps its value.
  const std::string scene = scenekit::active_scene(engine);
  if (scene == "Main_scene")
    show_notice_in_fishing_scene(engine, p);
  else if (scene == "Lobby_scene")
    show_notice_in_lobby(engine, p);
}

void apply_boat_remain_time(engine::Engine&, const std::string& reply) {
  const net::Pieces p(reply, ':');
  variables.boat_remain_day = p.at(0);
  variables.boat_remain_time = p.at(1);
  variables.boat_fee = p.at(2);
}

void apply_recently_record(engine::Engine& engine, const std::string& reply) {
  // The list has to be in place before set_record is called to draw it.
  variables.recently_record = net::split(reply, ';');
  scenekit::call_operation(scenekit::find(engine, "Content"), "show_record", "set_record");
}

}  // namespace

engine::Routine dbreq::insert_notice(int fish_no, float fish_size, int point) {
  return net::run_command({.number = 10, .prefix = "[insert_notice] "}, [=] {
    return with_fields(net::version_and_no(), {{"map_no", net::encode_int(variables.selected_map)},
                                               {"fish_no", net::encode_int(fish_no)},
                                               {"fish_size", net::encode_float(fish_size)},
                                               {"point", net::encode_int(point)}});
  });
}

engine::Routine dbreq::select_notice() {
  return net::run_command(
      {.number = 11, .prefix = "[select_notice] "},
      [] {
        // version_field leaves out "no", so this request carries neither the player's number nor
        // the session token. A new trip's notice_no starts at -1.
        return with_fields(net::version_field(), {{"map_no", net::encode_int(variables.selected_map)},
                                                  {"notice_no", net::encode_int(variables.notice_no)}});
      },
      apply_select_notice);
}

engine::Routine dbreq::update_finish() {
  // The guide counts as finished only after the server's answer passes the check; its text is
  // ignored.
  return net::run_command({.number = 21, .prefix = "[newbie] "}, net::version_and_no,
                          [](engine::Engine&, const std::string&) { variables.beginner_check = "1"; });
}

engine::Routine dbreq::update_catched_fish(int fish_no, float fish_size, std::string trip_record) {
  // Copied at the moment of the catch: selected_map may have changed by the time the answer comes,
  // and the verdict belongs to the ground where the fish was landed.
  const int ground = variables.selected_map;
  return net::run_command(
      {.number = 22,
       .prefix = "[update_catched_fish] ",
       .first_log_line = "바늘손실처리값_서버전송 (hook counts after the catch, from the server)",
       // The reply is the hook counts either way; its header says whether the catch stood.
       .on_reply =
           [ground](engine::Engine& engine, const engine::http::Exchange& reply) {
             // on_reply runs ahead of res_exception, so it has to test the status itself;
             // otherwise an error page would be noted as a verdict.
             if (reply.http_status() < 200 || reply.http_status() > 299) return;
             if (net::Session* session = net::Session::of(engine))
               session->note_catch_verdict(ground, reply.header("Saltline-Catch"));
           }},
      [=] {
        net::Form form = with_fields(net::version_and_no(),
                                     {{"fish_no", net::encode_int(fish_no)},
                                      {"fish_size", net::encode_int(net::round_half_even(fish_size))}});
        if (!trip_record.empty()) form = with_fields(std::move(form), {{"trip_record", trip_record}});
        return form;
      },
      apply_update_catched_fish);
}

engine::Routine dbreq::trip_seed() {
  return net::run_command(
      {.number = 39, .prefix = "[trip_seed] "},
      [] {
        // The seed is requested for the ground and bait current when the routine runs, and the
        // reply is kept as text, unparsed.
        return with_fields(net::version_and_no(), {{"map_no", net::encode_int(variables.selected_map)},
                                                   {"bait", net::encode_int(variables.base_bait)}});
      },
      [](engine::Engine&, const std::string& reply) { variables.trip_seed = reply; });
}

engine::Routine dbreq::catched_fish() {
  return net::run_command({.number = 23, .prefix = "[catched_fish] "}, net::version_and_no,
                          apply_catched_fish);
}

engine::Routine dbreq::boat_remain_time() {
  return net::run_command({.number = 25, .prefix = "[boat_remain_time] "}, net::version_field,
                          apply_boat_remain_time);
}

engine::Routine dbreq::recently_record() {
  return net::run_command({.number = 26, .prefix = "[recently] "}, net::version_field, apply_recently_record);
}

}  // namespace game
