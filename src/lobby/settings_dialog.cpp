// The settings dialog.
#include "lobby/settings_dialog.h"

#include <string>
#include <vector>

#include "data/languages.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "net/texts.h"
#include "scenekit/input.h"
#include "scenekit/objects.h"
#include "scenekit/popup.h"
#include "state/sea_quality_setting.h"
#include "state/variables.h"

namespace game::lobby {

namespace {

// Fills, updates and closes the settings dialog, working on the shared variables and the engine's
// stored settings. open_settings_dialog writes the current values into the controls;
// show_chosen_flag, toggle_option and cycle_sea_quality each answer one control;
// show_settings_answer shows the outcome of a save. close_settings_dialog then reads
// is_setting_error and is_reboot to choose between staying open, returning to the lobby and going
// back to the start scene. The country dropdown is filled in the order of countrylist, so a list
// position can be turned back into a country code.
engine::ui::Dropdown* dropdown_of(engine::Object* object) {
  return object ? object->get_component<engine::ui::Dropdown>() : nullptr;
}

// The last position of `code` in the country list; 0 when it is not there.
int country_position(const std::string& code) {
  // Position 0 is also the first row, so an unknown code appears as the first country.
  int position = 0;
  const auto& list = variables.countrylist;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].country_code == code) position = static_cast<int>(i);
  return position;
}

void show_sea_quality(engine::Object* dialog, SeaQuality quality) {
  scenekit::set_text(scenekit::child_of(dialog, "sea_quality_option/Text"),
                     string_text(sea_quality_string(quality)));
}

// Before the first trip has measured the device, the sea is drawn at High.
SeaQuality current_sea_quality(engine::Engine& engine) {
  return stored_sea_quality(engine.settings()).value_or(SeaQuality::High);
}

void show_toggle_picture(engine::Object* option, Toggle which, int value) {
  const char* kind = which == Toggle::Sound ? "ui/sound_" : "ui/vibration_";
  // Only 1 counts as on; any other number draws the "off" picture, in step with toggle_option,
  // which turns anything but 1 into 1.
  scenekit::set_sprite(option, std::string(kind) + (value == 1 ? "on" : "off"));
}

}  // namespace

void show_settings_answer(engine::Engine& engine, const net::ReplyNews& news) {
  const auto* answer = std::get_if<net::SettingsAnswerNews>(&news);
  if (!answer) return;
  engine::Object* result = scenekit::child_of(engine, "setting", "result");
  scenekit::show(result);
  // The lobby's own flag and nickname are redrawn from the shared variables, which therefore have
  // to hold the saved values before this news is drawn.
  if (answer->saved) {
    scenekit::set_sprite(scenekit::find(engine, "my_flag"), "flag/" + variables.country.value_or(""));
    scenekit::set_text(scenekit::find(engine, "my_nickname"), variables.nickname.value_or(""));
  }
  // A message number of 0 leaves the text of the result box unchanged.
  if (answer->message_string != 0)
    scenekit::set_text(scenekit::child_of(result, "text"), string_text(answer->message_string));
}

void open_settings_dialog(engine::Engine& engine) {
  const auto& v = variables;
  engine::Object* dialog = scenekit::canvas_child(engine, "setting");
  scenekit::open_popup(dialog);
  scenekit::set_input_text(scenekit::child_of(dialog, "input_nickname"), v.nickname.value_or(""));

  const std::string country = v.country.value_or("");
  if (auto* list = dropdown_of(scenekit::child_of(dialog, "list_country"))) {
    std::vector<std::string> codes;
    for (const auto& row : v.countrylist) codes.push_back(row.country_code);
    list->set_options(std::move(codes));
    // The position refers to the options just set, so it comes after them. Setting it without
    // notifying keeps the filling of the dialog from passing for a choice by the player.
    list->set_value_without_notify(country_position(country));
  }
  scenekit::set_sprite(scenekit::child_of(dialog, "flag"), "flag/" + country);

  if (auto* list = dropdown_of(scenekit::child_of(dialog, "list_language"))) {
    std::vector<std::string> names;
    // The names follow the order of kLanguageCodes, and langTypeTodropindex has to count in that
    // same order for the right row to be selected.
    for (int code : kLanguageCodes) names.push_back(langType2string(code));
    list->set_options(std::move(names));
    list->set_value_without_notify(langTypeTodropindex(v.lang_type));
  }

  show_toggle_picture(scenekit::child_of(dialog, "sound_option"), Toggle::Sound, v.is_sound);
  show_toggle_picture(scenekit::child_of(dialog, "vibration_option"), Toggle::Vibration, v.is_vibration);
  const std::pair<const char*, int> labels[] = {
      {"sound_option/Text", 325}, {"vibration_option/Text", 326}, {"support_btn/Text", 327},
      {"share_btn/Text", 328},    {"reset_option/Text", 403},     {"sea_quality_text", kSeaDetailString}};
  for (const auto& [path, string_no] : labels)
    scenekit::set_text(scenekit::child_of(dialog, path), string_text(string_no));
  show_sea_quality(dialog, current_sea_quality(engine));
}

void show_chosen_flag(engine::Engine& engine) {
  engine::Object* dialog = scenekit::canvas_child(engine, "setting");
  auto* list = dropdown_of(scenekit::child_of(dialog, "list_country"));
  if (!list) return;
  const auto& countries = variables.countrylist;
  const int at = list->value();
  // A position outside countrylist, a negative one included, leaves the flag as it was.
  if (at < 0 || static_cast<std::size_t>(at) >= countries.size()) return;
  scenekit::set_sprite(scenekit::child_of(dialog, "flag"),
                       "flag/" + countries[static_cast<std::size_t>(at)].country_code);
}

void close_settings_dialog(engine::Engine& engine) {
  auto& v = variables;
  engine::Object* dialog = scenekit::canvas_child(engine, "setting");
  engine::Object* result = scenekit::child_of(dialog, "result");
  // After a refused save only the message is closed. The dialog stays open and is_popup stays set,
  // so the player can correct the entry.
  if (v.is_setting_error) {
    scenekit::hide(result);
    return;
  }
  v.is_popup = false;
  scenekit::hide(result);
  scenekit::hide(dialog);
  // This way goes back to the start scene with the language reset to -1. The flag is cleared
  // before leaving, so the next close takes the ordinary way again.
  if (v.is_reboot) {
    if (engine::Object* sound = scenekit::find(engine, "SoundManager")) sound->destroy();
    v.lang_type = -1;
    v.is_reboot = false;
    scenekit::load_scene(engine, "Start_scene");
    return;
  }
  scenekit::hide(scenekit::canvas_child(engine, "beginner"));
  scenekit::set_sprite(scenekit::find(engine, "my_flag"), "flag/" + v.country.value_or(""));
  scenekit::set_text(scenekit::find(engine, "my_nickname"), v.nickname.value_or(""));
}

void toggle_option(engine::Engine& engine, Toggle which) {
  auto& v = variables;
  // A reference into the shared variables, so the assignment below changes the live setting and
  // not a copy.
  int& value = which == Toggle::Sound ? v.is_sound : v.is_vibration;
  value = value == 1 ? 0 : 1;
  engine.settings().set_int(which == Toggle::Sound ? "is_sound" : "is_vibration", value);
  // The new value is already in the variables and in the settings object, so a failed save is only
  // logged and the option still takes effect for this run.
  try {
    engine.settings().save();
  } catch (const std::exception& e) {
    engine::Log::warn(std::string("the setting is used but could not be stored for the next start: ") +
                      e.what());
  }
  const char* option = which == Toggle::Sound ? "sound_option" : "vibration_option";
  show_toggle_picture(scenekit::child_of(scenekit::canvas_child(engine, "setting"), option), which, value);
  // Sound is switched through the global volume, 1 or 0.
  if (which == Toggle::Sound) engine::audio::set_global_volume(engine, value == 1 ? 1.0f : 0.0f);
}

void cycle_sea_quality(engine::Engine& engine) {
  // Steps on from the stored level, or from High when none is stored. The result is stored before
  // it is drawn, so the next press continues from it.
  const SeaQuality next = next_sea_quality(current_sea_quality(engine));
  store_sea_quality(engine.settings(), next);
  show_sea_quality(scenekit::canvas_child(engine, "setting"), next);
}

}  // namespace game::lobby
