// The ranking screen: labels, the player's line, the year list and the two kinds of rows.
#include "screens/ranking/show_rank.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/dropdown.h"
#include "net/dbreq.h"
#include "scenekit/lists.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"
#include "screens/ranking/hof_rules.h"
#include "screens/screen_texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {

// Shows two kinds of list in the same rows: the season ranking (type 1) and the hall of fame of
// one year (type 2). req_rankinfo is the way to switch: it stores the type, clears the old rows
// and the player's place, then draws from the shared variables. It sends no request itself;
// hall-of-fame data is asked for in start and select_year, and on_reply redraws when it arrives.
// The angler-of-the-year layer is handled apart from the rows, hidden on a year change and shown
// again only for a complete year.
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

// Sets the labels and the player's own line, fills the year list, asks for the newest year's hall
// of fame and opens on the season ranking.
void show_rank::start() {
  auto& e = engine();
  const auto& v = variables;
  scenekit::set_text(scenekit::find(e, "title"), str(13));
  scenekit::set_text(scenekit::find(e, "txt_back"), str(40));
  scenekit::set_text(scenekit::find(e, "txt_rank1"), str(281));
  scenekit::set_text(scenekit::find(e, "txt_rank2"), str(282));
  scenekit::set_text(scenekit::find(e, "txt_myrank"), str(283));
  scenekit::set_text(scenekit::find(e, "table1"), str(15));
  scenekit::set_text(scenekit::canvas_child(e, "table1_2"), str(16));
  scenekit::set_text(scenekit::find(e, "table2"), str(17));
  scenekit::set_text(scenekit::find(e, "table3"), str(14));
  engine::Object* hof_desc = scenekit::canvas_child(e, "hof_desc");
  scenekit::set_text(scenekit::child_of(hof_desc, "txt_hof"), str(284));
  scenekit::set_text(scenekit::child_of(hof_desc, "aoty_layer/Text"), str(418));

  // Country, nickname and reward may not be known yet; an empty text stands in for a missing one.
  scenekit::set_sprite(scenekit::find(e, "my_flag"), flag_of(v.country.value_or("")));
  scenekit::set_text(scenekit::find(e, "my_nickname"), v.nickname.value_or(""));
  scenekit::set_text(scenekit::find(e, "my_reward"), str(274) + dbreq::addComma(v.my_reward.value_or("")));

  if (engine::Object* list = scenekit::child_of(hof_desc, "list_year")) {
    if (auto* dropdown = list->get_component<engine::ui::Dropdown>()) {
      // Years run newest first, so option 0 is the newest. The list stays empty while this_year is
      // still "-1".
      dropdown->set_options(hof_years(v.this_year));
      // Selects without a change event, because the hall of fame for the newest year is requested
      // just below.
      dropdown->set_value_without_notify(0);
    }
  }

  start_routine(dbreq::hofinfo(v.this_year));
  req_rankinfo(1);
}

// Redraws only if the hall of fame is on view in the ranking scene. Otherwise a late reply would
// replace the season ranking the player is looking at; the data is then drawn on the next switch
// to type 2.
void show_rank::on_reply(const net::ReplyNews& news) {
  if (!std::holds_alternative<net::HallOfFameNews>(news)) return;
  engine::Object* desc = scenekit::child_of(engine(), "Canvas", "hof_desc");
  if (scenekit::active_scene(engine()) == "LeaderBoard_scene" && desc && desc->shown()) req_rankinfo(2);
}

// Clearing comes before drawing: show_ranking only adds rows, and it sets the player's place only
// when one is found, so an old place would otherwise remain.
void show_rank::req_rankinfo(int ranktype) {
  rank_type_ = ranktype;
  destroy_prefab();
  my_rank_.clear();
  scenekit::set_text(scenekit::find(engine(), "my_rank"), "-");
  show_ranking();
}

void show_rank::destroy_prefab() {
  scenekit::clear_rows(&object());
  // The last row has just been cleared away, so the pointer to it must not be kept.
  obj_ = nullptr;
}

// Shared by both lists: `place` is the rank in the season ranking and the date in the hall of
// fame.
void show_rank::add_row(const std::string& place, const std::string& country_code,
                        const std::string& nickname, const std::string& reward) {
  obj_ = scenekit::add_row(engine(), kRowTemplate, &object());
  scenekit::set_text(scenekit::child_of(obj_, "rank"), place);
  scenekit::set_sprite(scenekit::child_of(obj_, "flag"), flag_of(country_code));
  scenekit::set_text(scenekit::child_of(obj_, "nickname"), nickname);
  scenekit::set_text(scenekit::child_of(obj_, "reward"), dbreq::addComma(reward));
}

// Draws from what the variables hold now. It expects the rows and my_rank_ to be cleared already,
// as req_rankinfo does.
void show_rank::show_ranking() {
  auto& e = engine();
  const auto& v = variables;
  // Until the lobby has fetched the ranking there is no season time to tell.
  std::string remain;
  if (v.rank_remain_day && v.rank_remain_time)
    remain = replace_all(replace_all(str(307), "d1", *v.rank_remain_day), "d2", *v.rank_remain_time);
  scenekit::set_text(scenekit::find(e, "txt_remain"), std::move(remain));

  if (rank_type_ == 1 && !v.ranklist.empty()) {
    for (const Rank& row : v.ranklist) add_row(row.rank, row.country_code, row.nickname, row.reward);
    // A player who is not listed leaves my_rank_ empty, which gives "-" here and brings up the
    // note at the end.
    if (const auto place = own_place(v.ranklist, v.nickname.value_or(""))) my_rank_ = *place;
    scenekit::set_text(scenekit::find(e, "my_rank"), my_rank_.empty() ? std::string("-") : my_rank_);
  } else if (rank_type_ == 2 && !v.hoflist.empty()) {
    for (const Hof& row : v.hoflist) add_row(row.date, row.country_code, row.nickname, row.reward);
    // Fewer than twelve monthly rows give no value, and the layer stays as it was. Twelve rows
    // without a reward above 0 give an empty name, so the layer is shown without one.
    if (const auto angler = angler_of_the_year(v.hoflist)) {
      engine::Object* layer = scenekit::child_of(scenekit::canvas_child(e, "hof_desc"), "aoty_layer");
      scenekit::show(layer);
      scenekit::set_text(scenekit::child_of(layer, "aoty"), *angler);
    }
  }
  // An empty list says so, and a player without a place learns how places are won.
  const bool ranking = rank_type_ == 1;
  // Any type other than 1 is judged by the hall-of-fame list, in the emptiness test as well as in
  // the text.
  scenekit::show_empty_line(e, ranking ? v.ranklist.empty() : v.hoflist.empty(),
                            str(ranking ? kNoRankString : kNoHofString));
  engine::Object* note = scenekit::child_of(scenekit::canvas_child(e, "my_line"), "rank_note");
  scenekit::set_text(note, str(kRankNoteString));
  scenekit::set_shown(note, my_rank_.empty());
}

void show_rank::select_year() {
  engine::Object* hof_desc = scenekit::canvas_child(engine(), "hof_desc");
  // Hidden at once because drawing only ever shows this layer; without this, the last year's
  // angler would stay beside a year that is not complete.
  scenekit::hide(scenekit::child_of(hof_desc, "aoty_layer"));
  // The year is taken from the text of the list's label, so the label must already show the new
  // choice when this runs. The rows change later, when the reply reaches on_reply.
  std::string year = scenekit::text_of(scenekit::child_of(hof_desc, "list_year/Label"));
  start_routine(dbreq::hofinfo(std::move(year)));
}

}  // namespace game::screens
