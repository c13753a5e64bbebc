// Mail, chat, assist and VIP commands: the inbox, the lobby chat, the timed assists, the VIP
// state and friends' VP codes.
#include "engine/core/engine.h"
#include "net/command.h"
#include "net/dbreq.h"
#include "net/reply.h"
#include "net/screen_news.h"
#include "net/session.h"
#include "net/texts.h"
#include "state/variables.h"

namespace game {
namespace {

using net::with_fields;

// Builds the mail, chat, assist and VIP commands as routines of net::run_command, each given a
// number, a prefix and a function for the form fields. Where the reply is used, an apply function
// or lambda splits or compares it and stores the result in the shared variables. The chat, assist,
// VIP and VP code replies also go to the screens through net::notify_screens. Mail and chat keep a
// running index in variables: a reply moves it and the next request sends it.
void apply_inboxinfo(engine::Engine&, const std::string& reply) {
  auto& v = variables;
  const net::Pieces p(reply, ';');
  // The first empty record ends the loop, so nothing after it is read.
  for (std::size_t i = 0; i < p.size() && !p.at(i).empty(); ++i) {
    const net::Pieces f(p.at(i), ',');
    const int number = f.int_at(0);
    // Keeps the highest number whatever the order of the records: from 5, records 7 and 6 leave 7.
    // inboxinfo() sends it as mail_no.
    if (number > v.mail_index) v.mail_index = number;
    // Appended, so mails from earlier replies stay in the list. The record's number goes only into
    // mail_index.
    v.maillist.push_back(Mail{f.at(1), f.at(2), f.int_at(3), f.int_at(4), f.at(5), f.at(6), f.int_at(7)});
  }
}

// Replies that reach another scene than the lobby are ignored: the next request asks again.
void apply_chat_info(engine::Engine& engine, const std::string& reply) {
  auto& v = variables;
  if (engine.scenes().active_name() != "Lobby_scene" || reply.empty()) return;
  const net::Pieces p(reply, '&');
  // Stored before the check for new text, so the index follows the server even when the reply
  // brings no records.
  v.chat_index = p.int_at(0);
  const std::string& fresh = p.at(1);
  if (fresh.empty()) return;
  // "$" goes only between batches: "a" and then "b" give "a$b", and a first batch gets no leading
  // "$".
  v.chat_saved = v.chat_saved.empty() ? fresh : v.chat_saved + "$" + fresh;
  net::notify_screens(engine, net::ChatNews{});
}

// The owned list an assist reward of `kind` adds to: 1 float, 2 sinker, 3 hook, 6 rod.
std::vector<std::string>* reward_list(const std::string& kind) {
  auto& v = variables;
  if (kind == "1") return &v.owned_float;
  if (kind == "2") return &v.owned_weight;
  if (kind == "3") return &v.owned_hook;
  if (kind == "6") return &v.owned_rod;
  // Any other kind, "-1" included, has no owned list to add to.
  return nullptr;
}

void apply_assist_info(engine::Engine& engine, const std::string& reply) {
  auto& v = variables;
  // The whole split reply is kept for the screens, while the pieces below also update the player's
  // own counts and coins.
  v.assist = net::split(reply, ';');
  const net::Pieces p(reply, ';');
  net::element(v.owned_etc, 1) = p.at(6);
  v.my_coin = p.int_at(7);
  net::element(v.owned_etc, 0) = p.at(8);
  const std::string& kind = p.at(2);
  // A kind without a list, such as "4", adds nothing here but still counts as collected below,
  // where only "-1" means no reward.
  if (auto* list = reward_list(kind)) net::add_to_count(*list, p.int_at(3), 1);
  net::notify_screens(engine, net::AssistNews{.collected = kind != "-1"});
}

void apply_vipinfo(engine::Engine& engine, const std::string& reply) {
  variables.vip_info = net::split(reply, ';');
  net::notify_screens(engine, net::VipNews{});
}

void apply_vpcode_check(engine::Engine& engine, const std::string& vpcode, const std::string& reply) {
  using Result = net::VpCodeNews::Result;
  // The player's own code is tested first, so it gives Own whatever the reply holds. Otherwise a
  // non-empty reply means Found.
  const Result result = variables.user_index == vpcode ? Result::Own
                        : !reply.empty()               ? Result::Found
                                                       : Result::Unknown;
  net::notify_screens(engine, net::VpCodeNews{.result = result, .nickname = reply});
}

}  // namespace

engine::Routine dbreq::inboxinfo() {
  return net::run_command(
      {.number = 6, .prefix = "[inboxinfo] "},
      [] {
        // The index is read when the fields are built, not when the routine is created.
        return with_fields(net::version_and_no(), {{"mail_no", net::encode_int(variables.mail_index)}});
      },
      apply_inboxinfo);
}

engine::Routine dbreq::readcheck() {
  // No apply function is passed, so nothing here reads the reply.
  return net::run_command({.number = 12, .prefix = "[readcheck] "}, net::version_and_no);
}

engine::Routine dbreq::not_read_count() {
  return net::run_command(
      {.number = 13, .prefix = "[not_read_count] "}, net::version_and_no,
      [](engine::Engine&, const std::string& reply) { variables.new_mail = reply == "1"; });
}

engine::Routine dbreq::assist_info(std::string type, int assist_index) {
  return net::run_command(
      {.number = 27, .prefix = "[assist] "},
      [=] {
        return with_fields(net::version_and_no(),
                           {{"type", type}, {"assist_no", net::encode_int(assist_index)}});
      },
      apply_assist_info);
}

engine::Routine dbreq::chat_info() {
  return net::run_command(
      {.number = 31, .prefix = "[chat_info] "},
      [] {
        // Unlike the other commands here, this one sends version_field() instead of
        // version_and_no().
        return with_fields(net::version_field(), {{"chat_index", net::encode_int(variables.chat_index)}});
      },
      apply_chat_info);
}

engine::Routine dbreq::save_chat(std::string content) {
  // The text is captured by copy, because the fields may be built after save_chat() has returned.
  return net::run_command({.number = 32, .prefix = "[chat] "}, [=] {
    return with_fields(net::version_and_no(), {{"chat_content", content}});
  });
}

engine::Routine dbreq::vipinfo(std::string type, std::string param) {
  return net::run_command(
      {.number = 35, .prefix = "[vipinfo] "},
      [=] {
        return with_fields(net::version_and_no(), {{"type", type}, {"param", param}});
      },
      apply_vipinfo);
}

engine::Routine dbreq::vpcode_check(std::string vpcode) {
  return net::run_command(
      {.number = 36, .prefix = "[vpcode_check] "},
      [=] {
        return with_fields(net::version_and_no(), {{"vpcode", vpcode}});
      },
      [=](engine::Engine& engine, const std::string& reply) { apply_vpcode_check(engine, vpcode, reply); });
}

}  // namespace game
