// Competition, ranking and reward commands: the competition of the chosen ground, the league
// levels on the map, the target-fish rates with the draw of the trip's target fish, the
// ranking, the hall of fame and the fee that starts a trip.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/engine.h"
#include "net/command.h"
#include "net/dbreq.h"
#include "net/entry_fee.h"
#include "net/reply.h"
#include "net/screen_news.h"
#include "net/session.h"
#include "net/texts.h"
#include "rules/competition_rules.h"
#include "state/variables.h"

namespace game {
namespace {

using net::with_fields;

constexpr std::size_t kCompetitionPieces = 17;
constexpr std::size_t kMarkedGrounds = 9;  // map markers "1" to "9"
constexpr int kBeginnerGround = 0;

// Rate k after the ground's exclusions: ground 1 has no fish 1, 2, 3, 6, 9; grounds 1 to 6 none of 11.
float excluded_rate(int ground, std::size_t k, float rate) {
  // k counts from 0, like the rates and kTargetFishRows, so on ground 1 a rate of 0.7 at k = 2
  // becomes 0, while at k = 4 it stays 0.7.
  if (ground == 1 && (k == 1 || k == 2 || k == 3 || k == 6 || k == 9)) return 0.0f;
  if (ground >= 1 && ground <= 6 && k == 11) return 0.0f;
  return rate;
}

// The entry whose slot of the running sums holds r; -1 when none.
int draw_target_entry(const std::array<float, 12>& rates, engine::Random& random) {
  // A weighted draw. With rates 0.5, 0, 0.3 and zeros after, the sums run 0.5, 0.5, 0.8, 0.8 and
  // so on; r = 0.6 picks entry 2 and r = 0.4 picks entry 0.
  std::array<float, 12> sums{};
  float sum = 0;
  for (std::size_t k = 0; k < rates.size(); ++k) sums[k] = sum += rates[k];
  // Drawing up to the total means the rates need not add up to 1; a chance is the entry's rate
  // divided by that total.
  const float r = random.U(0.0f, sums[11]);
  int entry = -1;
  if (rates[0] > 0) entry = 0;
  // The sums never fall, so the last match wins and is the slot that holds r. The test for a zero
  // rate skips entries whose slot has no width.
  for (std::size_t k = 0; k + 1 < rates.size(); ++k)
    if (r > sums[k] && rates[k + 1] != 0) entry = static_cast<int>(k + 1);
  return entry;
}

void apply_competition_expand_info(engine::Engine& engine, const std::string& reply) {
  auto& v = variables;
  const net::Pieces p(reply, ',');
  std::array<float, 12> rates{};
  for (std::size_t k = 0; k < rates.size(); ++k) {
    rates[k] = excluded_rate(v.selected_map, k, std::max(1.0f - p.float_at(k) / 10.0f, 0.0f));
    v.fish12_catch_rate[k] = rates[k];
  }
  v.target_fish_index = -1;
  // The beginner ground has no target fish, whatever the rates: a target would hook itself and
  // never snag, which a new player's first trip should not depend on.
  if (v.selected_map == kBeginnerGround) {
    net::notify_screens(engine, net::CompetitionRatesNews{});
    return;
  }
  const int entry = draw_target_entry(rates, engine.random());
  if (entry >= 0) {
    const int row = rules::kCompetitionFish[static_cast<std::size_t>(entry)];
    if (static_cast<std::size_t>(row) >= v.fishlist.size())
      throw net::ReplyStop("target fish row " + std::to_string(row) + " outside the fish table");
    v.target_fish_index = v.fishlist[static_cast<std::size_t>(row)].index;
  }
  net::notify_screens(engine, net::CompetitionRatesNews{});
}

void apply_competition_map(engine::Engine& engine, const std::string& reply) {
  auto& v = variables;
  if (reply != v.competition_old) {
    v.competition_old = reply;
    v.get_rankinfo = true;
  }
  const net::Pieces p(reply, ',');
  net::CompetitionMapNews news;
  for (std::size_t k = 0; k < kMarkedGrounds; ++k) news.levels.push_back(p.at(k));
  net::notify_screens(engine, news);
}

// The reply is "day;time;row;row;...", each row holding four comma-separated texts. The old list
// is cleared first, so a row with too few pieces leaves only the rows before it.
void apply_rankinfo(engine::Engine&, const std::string& reply) {
  auto& v = variables;
  v.ranklist.clear();
  const net::Pieces p(reply, ';');
  v.rank_remain_day = p.at(0);
  v.rank_remain_time = p.at(1);
  // The first empty piece ends the list, which lets the reply close with a ";".
  for (std::size_t i = 2; i < p.size() && !p.at(i).empty(); ++i) {
    const net::Pieces f(p.at(i), ',');
    v.ranklist.push_back(Rank{f.at(0), f.at(1), f.at(2), f.at(3)});
  }
}

void apply_hofinfo(engine::Engine& engine, const std::string& reply) {
  auto& v = variables;
  v.hoflist.clear();
  const net::Pieces p(reply, ':');
  for (std::size_t i = 0; i < p.size() && !p.at(i).empty(); ++i) {
    const net::Pieces f(p.at(i), ',');
    const std::string& date = f.at(0);
    if (date.size() < 7) throw net::ReplyStop("hall-of-fame date shorter than 7 characters: " + date);
    v.hoflist.push_back(Hof{date.substr(0, 7), f.at(1), f.at(2), f.at(3)});
  }
  net::notify_screens(engine, net::HallOfFameNews{});
}

// The string that says why the entry check refused the trip; 0 for an answer it does not know.
int refusal_string(const std::string& reply) {
  if (reply == "201") return 35;
  if (reply == "301") return 379;
  if (reply == "501") return 385;
  return 0;
}

void apply_update_reward(engine::Engine& engine, int type, const std::string& reply) {
  net::EntryAnswerNews news;
  if (reply == "401") {
    news.starts = true;
    if (type == 1) {
      // The fee the player confirmed is paid: the coins shown until the next refresh (the rig
      // screen during the trip) are the server's.
      const std::string fee = net::trip_cost(variables.competition_info, variables.boat_fee);
      variables.my_coin -= std::atoi(fee.c_str());
      news.fee_paid = true;
    }
    variables.is_ingame = true;
  } else {
    news.refusal_string = refusal_string(reply);
  }
  net::notify_screens(engine, news);
}

}  // namespace

// Ground 0 is answered without the server: competition_info gets seventeen "-1" pieces, so its
// readers find a filled list there too.
engine::Routine dbreq::select_competition() {
  return net::run_command(
      {.number = 7,
       .prefix = "[select_competition] ",
       .answered_locally =
           [] {
             if (variables.selected_map != 0) return false;
             variables.competition_info = repeated_text(kCompetitionPieces, "-1");
             return true;
           }},
      [] {
        return with_fields(net::version_and_no(), {{"map_no", net::encode_int(variables.selected_map)}});
      },
      [](engine::Engine&, const std::string& reply) { variables.competition_info = net::split(reply, ':'); });
}

// `type` is not sent; it only tells the reply handler whether to play the purchase sound.
engine::Routine dbreq::update_reward(int type) {
  return net::run_command(
      {.number = 8, .prefix = "[update_reward] "},
      [] {
        return with_fields(net::version_and_no(), {{"map_no", net::encode_int(variables.selected_map)}});
      },
      [=](engine::Engine& engine, const std::string& reply) { apply_update_reward(engine, type, reply); });
}

engine::Routine dbreq::rankinfo() {
  return net::run_command({.number = 14, .prefix = "[rankinfo] "}, net::version_field, apply_rankinfo);
}

engine::Routine dbreq::hof() {
  return net::run_command({.number = 15, .prefix = "[hof] "}, net::version_field,
                          [](engine::Engine&, const std::string& reply) { variables.this_year = reply; });
}

// `year` is captured by copy because the form is built when the routine starts, after this call
// has returned.
engine::Routine dbreq::hofinfo(std::string year) {
  return net::run_command(
      {.number = 16, .prefix = "[hofinfo] "},
      [=] {
        return with_fields(net::version_field(), {{"year", year}});
      },
      apply_hofinfo);
}

engine::Routine dbreq::competition_map() {
  return net::run_command({.number = 17, .prefix = "[competition_map] "}, net::version_field,
                          apply_competition_map);
}

// The server supplies only the rates; the target fish is drawn on the client, so each successful
// run of this command draws afresh. The form has no "no" field, hence no session token is sent.
engine::Routine dbreq::competition_expand_info() {
  return net::run_command(
      {.number = 33, .prefix = "[competition_expand_info] "},
      [] {
        return with_fields(net::version_field(), {{"map_no", net::encode_int(variables.selected_map)}});
      },
      apply_competition_expand_info);
}

}  // namespace game
