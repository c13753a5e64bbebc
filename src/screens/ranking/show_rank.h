// show_rank: the ranking screen's list controller, carried by "Scroll View/Viewport/Content".
// At scene start it writes the labels and the player's line, fills the year list and asks for
// the newest year's hall of fame; req_rankinfo rebuilds the list as ranking rows (1) or
// hall-of-fame rows (2, redrawn when the hofinfo reply's news comes while that tab shows).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "net/screen_news.h"

namespace game::screens {

class show_rank : public engine::Component, public net::ScreenListener {
 public:
  static constexpr const char* kRowTemplate = "prefab/player";

  show_rank();
  std::string_view type_name() const override { return "show_rank"; }

  void start() override;
  // A new hall of fame redraws the hall-of-fame tab when it shows.
  void on_reply(const net::ReplyNews& news) override;
  // Sets rank_type, empties the list and the player's place, then show_ranking.
  void req_rankinfo(int ranktype);
  void show_ranking();
  // Removes every row, keeping the list itself.
  void destroy_prefab();
  // The year drop-down changed: hides the angler of the year and asks for that year.
  void select_year();

  int rank_type() const { return rank_type_; }
  const std::string& my_rank() const { return my_rank_; }

 private:
  void add_row(const std::string& place, const std::string& country_code, const std::string& nickname,
               const std::string& reward);

  engine::Object* obj_ = nullptr;  // the row made last
  std::string my_rank_;            // the player's place text
  int rank_type_ = 1;              // 1 ranking rows, 2 hall-of-fame rows
};

}  // namespace game::screens
