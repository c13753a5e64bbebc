// Account, settings and coin commands: sign-in (userinfo), coins, the settings' update,
// sharing, the account reset and the note of how a competition trip ended. The lobby draws the
// answers.
#include "data/rod_levels.h"
#include "engine/core/device.h"
#include "net/command.h"
#include "net/dbreq.h"
#include "net/reply.h"
#include "net/screen_news.h"
#include "net/session.h"
#include "net/texts.h"
#include "state/variables.h"

namespace game {
namespace {

using net::Form;
using net::Pieces;

// The account: pieces 0 to 23 in order; piece 20 is the session token.
void apply_userinfo(engine::Engine& engine, const std::string& reply) {
  // Fields are written straight into `variables` as the pieces are read, so a ReplyStop halfway
  // leaves the earlier ones changed; run_command logs the stop and the rest keep their old values.
  auto& v = variables;
  const Pieces p(reply, ':');
  v.user_index = p.at(0);
  v.nickname = p.at(1);
  v.my_coin = p.int_at(2);
  v.owned_rod = p.list_at(3);
  v.owned_float = p.list_at(4);
  v.owned_weight = p.list_at(5);
  v.owned_hook = p.list_at(6);
  v.owned_etc = p.list_at(7);
  v.my_rod_index = p.int_at(8);
  v.my_waterlevel = p.int_at(9);
  v.my_float_index = p.int_at(10);
  v.my_weight_index = p.int_at(11);
  v.my_hook_index = p.int_at(12);
  v.country = p.at(13);
  v.lang_type = p.int_at(14);
  v.my_reward = p.at(15);
  v.fb_check = p.at(16);
  v.tw_check = p.at(17);
  v.gp_check = p.at(18);
  v.beginner_check = p.at(19);
  // Later commands whose form carries "no" send this token in their Authorization header, so it
  // has to be stored before they run.
  if (net::Session* session = net::Session::of(engine)) session->set_token(p.at(20));
  v.catched_fish = p.list_at(21);
  // Both lists start equal, so no species differs from its old value until apply_catched_fish
  // brings a change.
  v.old_catched_fish = p.list_at(21);
  // The count takes no argument, so the new list has to be in `variables` before the call.
  v.catched_fish_count = dbreq::count_catched_fish();
  v.rank_bonus = p.float_at(22);
  v.owned_rod_lv = p.list_at(23);
  for (std::size_t i = 0; i < v.rodlist.size(); ++i) {
    // Position i of owned_rod_lv belongs to rodlist[i]. The loop runs over rodlist, not over the
    // reply's list.
    const int level = net::read_int(net::element(v.owned_rod_lv, static_cast<int>(i)));
    data::raise_rod_for_level(v.rodlist[i], level);
  }
}

void apply_coininfo(engine::Engine&, const std::string& reply) {
  const Pieces p(reply, ':');
  variables.my_coin = p.int_at(0);
  // Just the first two entries of owned_etc are replaced here; the others stay as userinfo stored
  // them.
  net::element(variables.owned_etc, 0) = p.at(1);
  net::element(variables.owned_etc, 1) = p.at(2);
}

void apply_update_setting(engine::Engine& engine, const std::string& reply) {
  net::SettingsAnswerNews news;
  // "1" gives string 292, "201" string 293 and "203" string 294. The two refusals also raise
  // is_setting_error, which marks that the dialog should stay open. With another reply the news
  // still goes out, with its default values.
  if (reply == "1") {
    news.saved = true;
    news.message_string = 292;
  } else if (reply == "201" || reply == "203") {
    variables.is_setting_error = true;
    news.message_string = reply == "201" ? 293 : 294;
  }
  net::notify_screens(engine, news);
}

void apply_share(engine::Engine& engine, const std::string&) {
  // The reply's text is not read: run_command calls a handler after res_exception has accepted the
  // answer, so arriving here is the whole message.
  net::notify_screens(engine, net::ShareNews{});
}

void apply_reset(engine::Engine& engine, const std::string& reply) {
  if (reply != "1") return;
  // The account is gone: a player platform quits (desktop builds count as player platforms).
  engine::Device& device = engine.device();
  const auto platform = device.platform();
  // On platforms other than these three a successful reset leaves the program running.
  if (platform == engine::Platform::Android || platform == engine::Platform::IPhone ||
      platform == engine::Platform::Desktop)
    device.quit();
}

}  // namespace

engine::Routine dbreq::userinfo(std::string gpgs_id, std::string gpgs_nickname, int lang_code) {
  // secret_piece 20 is the session token's place in the reply, so the log shows "<token>" there
  // while apply_userinfo still gets the real text. The form has no "no" field, so this request
  // goes out without an Authorization header.
  return net::run_command(
      {.number = 1, .prefix = "[userinfo] ", .secret_piece = 20},
      [=] {
        return Form{{"gpgs_id", gpgs_id},
                    {"gpgs_nickname", gpgs_nickname},
                    {"lang_code", net::encode_int(lang_code)},
                    {"version", variables.version}};
      },
      apply_userinfo);
}

engine::Routine dbreq::update_coin() {
  // There is no handler: the coins are added locally by start_coinupdate. With AfterCheck the
  // reply is logged once res_exception has accepted it.
  return net::run_command({.number = 2, .prefix = "[update_coin] ", .log = net::LogWhen::AfterCheck}, [] {
    return net::with_fields(net::version_and_no(), {{"fish_point", net::encode_int(variables.fish_point)},
                                                    {"map_no", net::encode_int(variables.selected_map)}});
  });
}

engine::Routine dbreq::coininfo() {
  return net::run_command({.number = 9, .prefix = "[coininfo] "}, net::version_and_no, apply_coininfo);
}

engine::Routine dbreq::update_setting(std::string nick, std::string cont, int lang) {
  return net::run_command(
      {.number = 18, .prefix = "[update_setting] "},
      [=] {
        return net::with_fields(net::version_and_no(),
                                {{"nick", nick}, {"cont", cont}, {"lang", net::encode_int(lang)}});
      },
      apply_update_setting);
}

engine::Routine dbreq::share(int type) {
  return net::run_command(
      {.number = 20, .prefix = "[share] "},
      [=] {
        return net::with_fields(net::version_and_no(), {{"type", net::encode_int(type)}});
      },
      apply_share);
}

engine::Routine dbreq::reset() {
  return net::run_command({.number = 34, .prefix = "[reset] "}, net::version_and_no, apply_reset);
}

engine::Routine dbreq::save_restrict_time() {
  // Being unchecked, this command ends after logging: a failed request shows the player no error
  // layer.
  return net::run_command({.number = 38, .prefix = "[save_restrict_time] ", .checked = false}, [] {
    return net::with_fields(net::version_and_no(), {{"map_no", net::encode_int(variables.selected_map)},
                                                    {"bait", net::encode_int(variables.base_bait)}});
  });
}

void dbreq::start_coinupdate() {
  start_routine(update_coin());
  // The balance on screen grows without waiting for the answer; a later coininfo or userinfo reply
  // overwrites it with the server's number.
  variables.my_coin += variables.get_point;
}

void dbreq::start_share(int type) {
  // The flag changes at once, before the answer, so set_share_buttons, which looks for "0", no
  // longer shows that button. A type outside 1 to 3 marks nothing but is still sent.
  if (type == 1) variables.fb_check = "1";
  if (type == 2) variables.tw_check = "1";
  if (type == 3) variables.gp_check = "1";
  start_routine(share(type));
}

}  // namespace game
