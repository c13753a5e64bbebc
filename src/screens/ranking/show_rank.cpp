// The ranking screen: labels, the player's line, the year list and the two kinds of rows.
#include "screens/ranking/show_rank.h"

#include "base/text.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/dropdown.h"
#include "net/dbreq.h"
#include "scenekit/lists.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"
#include "screens/ranking/hof_rules.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {
namespace kit = scenekit;

constexpr int kNoRankString = 425;
constexpr int kNoHofString = 426;
constexpr int kRankNoteString = 429;

std::string flag_of(const std::string& country_code) { return "flag/" + country_code; }
}  // namespace

show_rank::show_rank() {
  expose("req_rankinfo", [this](const engine::Arg& a) { req_rankinfo(engine::arg_int(a, 1)); });
  expose("show_ranking", [this] { show_ranking(); });
  expose("destroy_prefab", [this] { destroy_prefab(); });
  expose("select_year", [this] { select_year(); });
}

void show_rank::start() {
  auto& e = engine();
  const auto& v = variables;
  kit::set_text(kit::find(e, "title"), string_text(13));
  kit::set_text(kit::find(e, "txt_back"), string_text(40));
  kit::set_text(kit::find(e, "txt_rank1"), string_text(281));
  kit::set_text(kit::find(e, "txt_rank2"), string_text(282));
  kit::set_text(kit::find(e, "txt_myrank"), string_text(283));
  kit::set_text(kit::find(e, "table1"), string_text(15));
  kit::set_text(kit::canvas_child(e, "table1_2"), string_text(16));
  kit::set_text(kit::find(e, "table2"), string_text(17));
  kit::set_text(kit::find(e, "table3"), string_text(14));
  engine::Object* hof_desc = kit::canvas_child(e, "hof_desc");
  kit::set_text(kit::child_of(hof_desc, "txt_hof"), string_text(284));
  kit::set_text(kit::child_of(hof_desc, "aoty_layer/Text"), string_text(418));

  kit::set_sprite(kit::find(e, "my_flag"), flag_of(v.country.value_or("")));
  kit::set_text(kit::find(e, "my_nickname"), v.nickname.value_or(""));
  kit::set_text(kit::find(e, "my_reward"), string_text(274) + dbreq::addComma(v.my_reward.value_or("")));

  if (engine::Object* list = kit::child_of(hof_desc, "list_year")) {
    if (auto* dropdown = list->get_component<engine::ui::Dropdown>()) {
      dropdown->set_options(hof_years(v.this_year));
      dropdown->set_value_without_notify(0);
    }
  }

  start_routine(dbreq::hofinfo(v.this_year));
  req_rankinfo(1);
}

void show_rank::on_reply(const net::ReplyNews& news) {
  if (!std::holds_alternative<net::HallOfFameNews>(news)) return;
  engine::Object* desc = kit::child_of(engine(), "Canvas", "hof_desc");
  if (kit::active_scene(engine()) == "LeaderBoard_scene" && desc && desc->shown()) req_rankinfo(2);
}

void show_rank::req_rankinfo(int ranktype) {
  rank_type_ = ranktype;
  destroy_prefab();
  my_rank_.clear();
  kit::set_text(kit::find(engine(), "my_rank"), "-");
  show_ranking();
}

void show_rank::destroy_prefab() {
  kit::clear_rows(&object());
  obj_ = nullptr;
}

void show_rank::add_row(const std::string& place, const std::string& country_code,
                        const std::string& nickname, const std::string& reward) {
  obj_ = kit::add_row(engine(), kRowTemplate, &object());
  kit::set_text(kit::child_of(obj_, "rank"), place);
  kit::set_sprite(kit::child_of(obj_, "flag"), flag_of(country_code));
  kit::set_text(kit::child_of(obj_, "nickname"), nickname);
  kit::set_text(kit::child_of(obj_, "reward"), dbreq::addComma(reward));
}

void show_rank::show_ranking() {
  auto& e = engine();
  const auto& v = variables;
  // Until the lobby has fetched the ranking there is no season time to tell.
  std::string remain;
  if (v.rank_remain_day && v.rank_remain_time)
    remain = base::replace_all(base::replace_all(string_text(307), "d1", *v.rank_remain_day), "d2",
                               *v.rank_remain_time);
  kit::set_text(kit::find(e, "txt_remain"), std::move(remain));

  if (rank_type_ == 1 && !v.ranklist.empty()) {
    for (const Rank& row : v.ranklist) add_row(row.rank, row.country_code, row.nickname, row.reward);
    if (const auto place = own_place(v.ranklist, v.nickname.value_or(""))) my_rank_ = *place;
    kit::set_text(kit::find(e, "my_rank"), my_rank_.empty() ? std::string("-") : my_rank_);
  } else if (rank_type_ == 2 && !v.hoflist.empty()) {
    for (const Hof& row : v.hoflist) add_row(row.date, row.country_code, row.nickname, row.reward);
    if (const auto angler = angler_of_the_year(v.hoflist)) {
      engine::Object* layer = kit::child_of(kit::canvas_child(e, "hof_desc"), "aoty_layer");
      kit::show(layer);
      kit::set_text(kit::child_of(layer, "aoty"), *angler);
    }
  }
  // An empty list says so, and a player without a place learns how places are won.
  const bool ranking = rank_type_ == 1;
  kit::show_empty_line(e, ranking ? v.ranklist.empty() : v.hoflist.empty(),
                       string_text(ranking ? kNoRankString : kNoHofString));
  engine::Object* note = kit::child_of(kit::canvas_child(e, "my_line"), "rank_note");
  kit::set_text(note, string_text(kRankNoteString));
  kit::set_shown(note, my_rank_.empty());
}

void show_rank::select_year() {
  engine::Object* hof_desc = kit::canvas_child(engine(), "hof_desc");
  kit::hide(kit::child_of(hof_desc, "aoty_layer"));
  std::string year = kit::text_of(kit::child_of(hof_desc, "list_year/Label"));
  start_routine(dbreq::hofinfo(std::move(year)));
}

}  // namespace game::screens
