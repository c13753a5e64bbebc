// The settings dialog "setting": opening it with the account's values, saving them, closing it
// (or returning to the title after a language change), and the sound, vibration and sea-quality
// options that are stored on the device at once.
#pragma once

#include "net/screen_news.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace game::lobby {

// Raises is_popup and shows the dialog with the name, country, flag, language, the sound and
// vibration pictures and the option labels.
void open_settings_dialog(engine::Engine& engine);
// The dialog's confirm button: a name with "," ":" or ";" (string 337) or an empty name (293)
// is refused in the message box; an unchanged name, country and language closes the dialog;
// otherwise they are stored and `controller` starts update_setting. A new language asks for
// the restart when the dialog closes.
void save_setting(engine::Component& controller);
// The country drop-down moved: "flag" shows the flag of the chosen code.
void show_chosen_flag(engine::Engine& engine);
// After a refused name only the message box closes; otherwise the dialog closes and, when the
// language changed, the game returns to the title (the sound object is dropped and the
// account loads again); else the lobby's name and flag are refreshed.
void close_settings_dialog(engine::Engine& engine);
// The server's answer to the save (update_setting's news; other news changes nothing): the
// dialog's message box shows with its message, and a saved change refreshes the lobby's flag
// and name.
void show_settings_answer(engine::Engine& engine, const net::ReplyNews& news);

enum class Toggle { Sound, Vibration };
// Flips the setting (any value other than 1 becomes 1), stores it under "is_sound" or
// "is_vibration", saves the store and shows the on/off picture; sound also sets the volume.
void toggle_option(engine::Engine& engine, Toggle which);

// Moves the sea's quality one step along Low, Medium, High (from High when none is stored yet),
// stores it on the device and shows its name; the next trip draws the sea at it.
void cycle_sea_quality(engine::Engine& engine);

}  // namespace game::lobby
