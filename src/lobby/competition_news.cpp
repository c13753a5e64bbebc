// Drawing the competition replies in the lobby from the game state and the news.
#include "lobby/reply_news.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "scenekit/objects.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::lobby {

namespace {

// The open detail panel's gauges: one per target fish, its "max" mark lit at a full rate.
void draw_target_gauges(engine::Engine& engine) {
  engine::Object* panel = scenekit::child_of(engine, "Canvas", "competition_expand");
  if (!panel || !panel->shown()) return;
  const auto& rates = variables.fish12_catch_rate;
  for (std::size_t k = 0; k < rates.size(); ++k) {
    scenekit::set_fill(scenekit::find(engine, "fish_gage" + std::to_string(k)), rates[k]);
    scenekit::set_text_color(scenekit::find(engine, "fish_gage_max" + std::to_string(k)),
                             {1.0f, 1.0f, 1.0f, rates[k] == 1.0f ? 1.0f : 0.0f});
  }
}

// Marker k + 1's "co" shows the star of level k, hidden at level "0".
void draw_league_stars(engine::Engine& engine, const net::CompetitionMapNews& news) {
  for (std::size_t k = 0; k < news.levels.size(); ++k) {
    const std::string& level = news.levels[k];
    engine::Object* co = scenekit::child_of(engine, std::to_string(k + 1), "co");
    if (level != "0") {
      scenekit::show(co);
      scenekit::set_sprite(co, "ui/star_" + level);
    } else {
      scenekit::hide(co);
    }
  }
}

void draw_entry_answer(engine::Engine& engine, const net::EntryAnswerNews& news) {
  scenekit::hide(scenekit::child_of(engine, "Canvas", "buy_popup"));
  if (news.starts) {
    if (news.fee_paid) scenekit::restart_sound(engine, "buy");
    scenekit::show(scenekit::child_of(engine, "Canvas", "letterbox_cover"));
  } else if (news.refusal_string != 0) {
    variables.is_popup = true;
    engine::Object* result = scenekit::child_of(engine, "Canvas", "buy_result");
    scenekit::show(result);
    scenekit::set_text(scenekit::child_of(result, "result_text"), string_text(news.refusal_string));
  }
}

}  // namespace

void draw_competition_news(engine::Engine& engine, const net::ReplyNews& news) {
  if (std::holds_alternative<net::CompetitionRatesNews>(news)) draw_target_gauges(engine);
  if (const auto* map = std::get_if<net::CompetitionMapNews>(&news)) draw_league_stars(engine, *map);
  if (const auto* answer = std::get_if<net::EntryAnswerNews>(&news)) draw_entry_answer(engine, *answer);
}

}  // namespace game::lobby
