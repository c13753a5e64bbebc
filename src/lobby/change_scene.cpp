// Navigation, settings, layers and quitting.
#include "lobby/change_scene.h"

#include "engine/core/engine.h"
#include "lobby/settings_dialog.h"
#include "lobby/support_mail.h"
#include "net/dbreq.h"
#include "net/texts.h"
#include "scenekit/addresses.h"
#include "scenekit/objects.h"
#include "scenekit/popup.h"
#include "scenekit/quit.h"
#include "state/variables.h"

namespace game::lobby {

namespace {
// Scene operations and the scenes they open.
constexpr std::pair<const char*, const char*> kSceneOperations[] = {
    {"go_beginner_scene", "Beginner_scene"},
    {"go_lobby_scene", "Lobby_scene"},
    {"go_ready_scene", "Ready_scene"},
    {"go_result_scene", "Result_scene"},
    {"go_shop_scene", "Shop_scene"},
    {"go_inbox_scene", "inbox_scene"},
    {"go_leaderboard_scene", "LeaderBoard_scene"},
    {"go_fishlist_scene", "FishList_scene"},
    {"go_recently_scene", "Rencently_scene"},
    {"go_help_scene", "Help_scene"},
    {"go_vip_scene", "Vip_scene"},
};
}  // namespace

// Each operation is registered under a text name, and callers start it by that text: the beginner
// course calls "setting" this way. Renaming a string here therefore breaks its callers without a
// compile error.
change_scene::change_scene() {
  // One handler serves every row of the table, so a new destination needs only a new row. The
  // init-capture copies the pointer for each handler; it points to a string literal, so it stays
  // valid after the loop has ended.
  for (const auto& [operation, scene] : kSceneOperations)
    expose(operation, [this, s = scene] { open_scene(s); });
  expose("go_main_scene", [this] { go_main_scene(); });
  expose("setting", [this] { setting(); });
  expose("print_flag", [this] { print_flag(); });
  expose("sound_option", [this] { sound_option(); });
  expose("vibration_option", [this] { vibration_option(); });
  expose("sea_quality_option", [this] { sea_quality_option(); });
  expose("support", [this] { support(); });
  expose("reset", [this] { reset(); });
  expose("reset_yes", [this] { reset_yes(); });
  expose("reset_no", [this] { reset_no(); });
  expose("close_setting", [this] { close_setting(); });
  expose("credit", [this] { credit(); });
  expose("open_info", [this] { open_info(); });
  expose("close_info", [this] { close_info(); });
  expose("go_out", [this] { go_out(); });
  expose("share", [this] { share(); });
}

// The popup flag lives in the shared game state, not in the scene, so a flag raised in the scene
// being left would still be up in the next one unless it is lowered here.
void change_scene::open_scene(const char* name) {
  scenekit::load_scene(engine(), name);
  variables.is_popup = false;
}

// Unlike open_scene, this loads nothing itself and leaves is_popup as it was; showing the cover is
// the whole signal.
void change_scene::go_main_scene() { scenekit::show(scenekit::canvas_child(engine(), "letterbox_cover")); }

// These operations keep no state here: each hands the engine to the settings dialog's own
// functions.
void change_scene::setting() { open_settings_dialog(engine()); }
void change_scene::print_flag() { show_chosen_flag(engine()); }
void change_scene::sound_option() { toggle_option(engine(), Toggle::Sound); }
void change_scene::vibration_option() { toggle_option(engine(), Toggle::Vibration); }
void change_scene::sea_quality_option() { cycle_sea_quality(engine()); }

void change_scene::support() {
  const auto& v = variables;
  engine::Device& device = engine().device();
  // The mail carries the nickname, device model, operating system and user index. A player who has
  // no nickname or index yet still gets a mail, with those fields empty.
  engine().device().open_url(
      support_mail_url({scenekit::addresses_from(engine().settings()).support_mail, v.nickname.value_or(""),
                        device.model(), device.operating_system(), v.user_index.value_or("")}));
}

// Only asks for confirmation: nothing is reset until reset_yes runs. The confirmation is a child
// of the settings dialog, so it is looked up through "setting".
void change_scene::reset() {
  engine::Object* confirm = scenekit::child_of(scenekit::canvas_child(engine(), "setting"), "confirm_popup");
  scenekit::show(confirm);
  scenekit::set_text(scenekit::child_of(confirm, "text"), string_text(397));
  scenekit::set_text(scenekit::child_of(confirm, "btn_ok/Text"), string_text(36));
  scenekit::set_text(scenekit::child_of(confirm, "btn_cancel/Text"), string_text(37));
}

// The reset request runs as a routine on this component.
void change_scene::reset_yes() { start_routine(dbreq::reset()); }
// Declining only hides the confirmation; the settings dialog under it stays as it was.
void change_scene::reset_no() {
  scenekit::hide(scenekit::child_of(scenekit::canvas_child(engine(), "setting"), "confirm_popup"));
}
void change_scene::close_setting() { close_settings_dialog(engine()); }

// Opened through the popup helper, whereas open_info shows its layer directly and raises the flag
// by hand.
void change_scene::credit() { scenekit::open_popup(scenekit::canvas_child(engine(), "credit")); }

// The layer and the "info" object take turns: one is hidden while the other is shown. close_info
// undoes all three changes, the layer, "info" and is_popup, so a change to one method needs its
// counterpart in the other.
void change_scene::open_info() {
  engine::Object* layer = scenekit::canvas_child(engine(), "info_layer");
  scenekit::show(layer);
  scenekit::set_text(scenekit::child_of(layer, "text"), string_text(386));
  scenekit::set_text(scenekit::child_of(layer, "Button/Text"), string_text(39));
  scenekit::hide(scenekit::canvas_child(engine(), "info"));
  variables.is_popup = true;
}

// Lowers is_popup without condition, whoever raised it.
void change_scene::close_info() {
  scenekit::hide(scenekit::canvas_child(engine(), "info_layer"));
  scenekit::show(scenekit::canvas_child(engine(), "info"));
  variables.is_popup = false;
}

void change_scene::go_out() { scenekit::go_out(engine()); }

// The store page comes from the engine's settings, as the support address does.
void change_scene::share() {
  engine().device().open_url(scenekit::addresses_from(engine().settings()).store_page());
}

}  // namespace game::lobby
