// The assist screen: labels, the four panels, the reward panel and the cancel confirmation.
#include "screens/assists/show_help.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "net/dbreq.h"
#include "scenekit/objects.h"
#include "screens/assists/assist_rules.h"
#include "screens/screen_texts.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {

// Drives the assist screen as a loop between buttons and server replies. A button handler starts
// an assist_info request and changes at most a few widgets itself; the reply's news arrives in
// on_reply, which redraws the four panels from variables.assist and opens the reward panel if
// something was collected. Cancelling takes two steps, with the chosen assist kept in between. A
// flag set by finish-now and cleared on closing the reward keeps the finish-now buttons off during
// redraws.
void set_gauge(engine::Object* panel, float fill, const std::string& label) {
  engine::Object* gauge = scenekit::child_of(panel, "gage_back/gage");
  if (gauge) gauge->transform().set_local_scale({fill, 1.0f, 1.0f});
  scenekit::set_text(scenekit::child_of(panel, "gage_back/Text"), label);
}
}  // namespace

// The exposed names are text keys for these handlers, so renaming a method here does not rename
// its key.
show_help::show_help() {
  expose("show_assist_info", [this] { show_assist_info(); });
  expose("show_assist_result", [this] { show_assist_result(); });
  expose("select_assist", [this](const engine::Arg& a) { select_assist(engine::arg_int(a)); });
  expose("cancel_assist", [this](const engine::Arg& a) { cancel_assist(engine::arg_int(a)); });
  expose("cancel_popup", [this](const engine::Arg& a) { cancel_popup(engine::arg_bool(a)); });
  expose("finishnow_assist", [this](const engine::Arg& a) { finishnow_assist(engine::arg_int(a)); });
  expose("result_assist", [this](const engine::Arg& a) { result_assist(engine::arg_int(a)); });
  expose("close_result", [this] { close_result(); });
}

// Panels are found by object name, "assist1" to "assist4", on each call; nothing is cached.
engine::Object* show_help::panel(int assist_num) const {
  return scenekit::find(engine(), "assist" + std::to_string(assist_num));
}

// News of other kinds is ignored. The panels are redrawn before the reward is shown, both from the
// same variables.assist.
void show_help::on_reply(const net::ReplyNews& news) {
  const auto* assist = std::get_if<net::AssistNews>(&news);
  if (!assist) return;
  show_assist_info();
  if (assist->collected) show_assist_result();
}

void show_help::start() {
  auto& e = engine();
  // Start only sets the fixed labels; gauges, covers and wallet are drawn when the news of this
  // request comes in.
  start_routine(dbreq::assist_info("select", 0));
  scenekit::set_text(scenekit::find(e, "title"), str(356));
  scenekit::set_text(scenekit::find(e, "txt_back"), str(40));
  // One entry per assist in panel order, read as rewards[n - 1]; raising kAssistCount needs
  // another entry here.
  const std::string rewards[] = {str(365) + "/" + str(366), str(301) + "/" + str(366),
                                 str(301) + "/" + str(366), str(301) + "/" + str(366) + "/" + str(21)};
  for (int n = 1; n <= kAssistCount; ++n) {
    engine::Object* p = panel(n);
    // The names are strings 357 to 360 for assists 1 to 4.
    scenekit::set_text(scenekit::child_of(p, "assist_name"), str(356 + n));
    scenekit::set_text(scenekit::child_of(p, "reward"), rewards[n - 1]);
    scenekit::set_text(scenekit::child_of(p, "btn_start/Text"), str(361));
    scenekit::set_text(scenekit::child_of(p, "btn_cancel/Text"), str(362));
    scenekit::set_text(scenekit::child_of(p, "btn_finish_now/Text"), str(363));
    scenekit::set_text(scenekit::child_of(p, "btn_result/Text"), str(364));
  }
  engine::Object* result = scenekit::canvas_child(e, "result");
  scenekit::set_text(scenekit::child_of(result, "btn/Text"), str(38));
  engine::Object* confirm = scenekit::canvas_child(e, "cancel_confirm");
  scenekit::set_text(scenekit::child_of(confirm, "result_text"), str(372));
  scenekit::set_text(scenekit::child_of(confirm, "btn_ok/Text"), str(36));
  scenekit::set_text(scenekit::child_of(confirm, "btn_cancel/Text"), str(37));
}

// Puts every panel back to its idle look first, then changes the running one, so nothing is left
// over from the previous state whichever assist ran before.
void show_help::show_assist_info() {
  auto& e = engine();
  const auto& v = variables;
  for (int n = 1; n <= kAssistCount; ++n) {
    engine::Object* p = panel(n);
    scenekit::show(scenekit::child_of(p, "cover"));
    scenekit::hide(scenekit::child_of(p, "outline"));
    scenekit::show(scenekit::child_of(p, "btn_start"));
    scenekit::hide(scenekit::child_of(p, "btn_result"));
    scenekit::set_interactable(scenekit::child_of(p, "btn_finish_now"), false);
    set_gauge(p, 0, "");
  }
  const std::string running = element_text(v.assist, 0);
  // Element 0 holds the number of the running assist, "0" for none. While one runs, the other
  // panels keep the cover put on above.
  if (running != "0") {
    const int k = std::atoi(running.c_str());
    engine::Object* p = panel(k);
    scenekit::hide(scenekit::child_of(p, "cover"));
    scenekit::show(scenekit::child_of(p, "outline"));
    scenekit::hide(scenekit::child_of(p, "btn_start"));
    const AssistGauge gauge = assist_gauge(k, element_text(v.assist, 1));
    set_gauge(p, gauge.fill, gauge.label);
    // The collect button was hidden in the reset, so it appears only on the running panel and only
    // once its bar is full.
    if (gauge.time_up) scenekit::show(scenekit::child_of(p, "btn_result"));
  } else {
    // With nothing running, every panel is uncovered so that any assist can be started.
    for (int n = 1; n <= kAssistCount; ++n) scenekit::hide(scenekit::child_of(panel(n), "cover"));
  }
  engine::Object* wallet = scenekit::find(e, "my_sushi_back");
  scenekit::set_text(scenekit::child_of(wallet, "coin"), dbreq::addComma(std::to_string(v.my_coin)));
  scenekit::set_text(scenekit::child_of(wallet, "net_num"), element_text(v.owned_etc, 0));
  scenekit::set_text(scenekit::child_of(wallet, "sushi_num"), element_text(v.owned_etc, 1));
  // The reset turned all finish-now buttons off. They come back by sushi count alone, whether or
  // not the assist runs, and stay off while a finish-now result is still open.
  if (!is_open_result_) {
    const int sushi = std::atoi(element_text(v.owned_etc, 1).c_str());
    for (int n = 1; n <= kAssistCount; ++n)
      if (can_finish_now(n, sushi))
        scenekit::set_interactable(scenekit::child_of(panel(n), "btn_finish_now"), true);
  }
}

// Reads the reward from variables.assist, so it has to run while that still holds the state of the
// reply that granted it.
void show_help::show_assist_result() {
  engine::Object* result = scenekit::canvas_child(engine(), "result");
  scenekit::show(result);
  const AssistReward reward = assist_reward(variables.assist);
  scenekit::set_sprite(scenekit::child_of(result, "item_img"), reward.picture);
  scenekit::set_text(scenekit::child_of(result, "item_name"), reward.name);
  scenekit::set_text(scenekit::child_of(result, "assist_say"), reward.say);
}

void show_help::select_assist(int assist_num) {
  // Hiding the button at once prevents a second press before the reply; the redraw then decides
  // whether it shows again.
  scenekit::hide(scenekit::child_of(panel(assist_num), "btn_start"));
  start_routine(dbreq::assist_info("select", assist_num));
}

// Sends nothing yet: it remembers the assist for cancel_popup, which gets only the yes or no.
void show_help::cancel_assist(int assist_num) {
  cancel_assist_num_ = assist_num;
  scenekit::show(scenekit::canvas_child(engine(), "cancel_confirm"));
}

// Both answers close the confirmation; only yes sends the cancel, for the number cancel_assist
// stored.
void show_help::cancel_popup(bool is_yes) {
  if (is_yes) start_routine(dbreq::assist_info("cancel", cancel_assist_num_));
  scenekit::hide(scenekit::canvas_child(engine(), "cancel_confirm"));
}

void show_help::finishnow_assist(int assist_num) {
  // Set before the request starts, so the redraw that comes with its reply already leaves the
  // finish-now buttons off.
  is_open_result_ = true;
  scenekit::set_interactable(scenekit::child_of(panel(assist_num), "btn_finish_now"), false);
  start_routine(dbreq::assist_info("finishnow", assist_num));
}

void show_help::result_assist(int assist_num) { start_routine(dbreq::assist_info("result", assist_num)); }

// Clears the flag without redrawing; the finish-now buttons come back with the next
// show_assist_info.
void show_help::close_result() {
  is_open_result_ = false;
  scenekit::hide(scenekit::canvas_child(engine(), "result"));
}

}  // namespace game::screens
