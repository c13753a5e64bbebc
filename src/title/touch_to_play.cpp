// The title screen controller: table loading, the wait for the language, and the start button.
#include "title/touch_to_play.h"

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "scenekit/objects.h"
#include "state/loaders.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::title {

namespace {
// The title texts: string numbers of the title, the subtitle and the start button's label.
constexpr int kTitleString = 0;
constexpr int kSubTitleString = 1;
constexpr int kStartString = 2;
}  // namespace

touch_to_play::touch_to_play() {
  // The start button finds start_func() through this exposed name, so the name has to match the
  // scene's binding.
  expose("start_func", [this] { start_func(); });
}

void touch_to_play::start() {
  show_reset_notes();
  // Empty from here until update() knows the language and parses the strings; the other tables do
  // not wait for it.
  variables.stringlist.clear();
  load_all_tables_but_strings(engine().resources());
  variables.selected_map = 0;
  variables.selected_map_pos = 0;
}

void touch_to_play::update() {
  // -1 means the account is not loaded yet; until then the loading text stays and no start button
  // is shown by this step.
  if (variables.lang_type == -1) return;
  scenekit::set_shown(scenekit::canvas_child(engine(), "loading_string"), false);
  engine::Object* start_btn = scenekit::canvas_child(engine(), "start_btn");
  scenekit::set_shown(start_btn, true);
  if (is_langtype_) return;

  // Set before the parse, so the strings are loaded once per scene; a later change of lang_type
  // here does not reload them.
  is_langtype_ = true;
  Parse_stringlist(engine().resources());
  scenekit::set_shown(scenekit::canvas_child(engine(), "gamelogo"), true);
  scenekit::set_text(scenekit::find(engine(), "Title"), string_text(kTitleString));
  scenekit::set_text(scenekit::find(engine(), "sub_title"), string_text(kSubTitleString));
  scenekit::set_text(scenekit::child_of(start_btn, "start_string"), string_text(kStartString));
}

void touch_to_play::show_reset_notes() {
  const std::vector<std::string> notes = engine().settings().take_reset_notes();
  // With nothing to tell, the notice keeps the state the scene gave it.
  if (notes.empty()) return;
  std::string text;
  // The line break goes before each note but the first: "a" and "b" give "a\nb".
  for (const std::string& note : notes) text += (text.empty() ? "" : "\n") + note;
  engine::Object* notice = scenekit::canvas_child(engine(), kResetNotice);
  scenekit::set_text(scenekit::child_of(notice, "reset_text"), std::move(text));
  scenekit::show(notice);
}

void touch_to_play::start_func() { engine().scenes().load(kLobbyScene); }

}  // namespace game::title
