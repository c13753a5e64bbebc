// Scrolling lists: the live rows of a container (rows cleared this frame are left out), blank
// rows that fill a short list, the line an empty list shows, the scroll bar's position (0 bottom
// .. 1 top) that screens remember per list and restore, and the check of a row template when a
// screen opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace game::scenekit {

// The container's children that are not being destroyed, in order.
std::vector<engine::Object*> live_rows(engine::Object* container);
// Adds rows of `template_path` until the container holds `least` live rows.
void fill_with_blank_rows(engine::Engine& engine, std::string_view template_path, engine::Object* container,
                          int least);

// The value of the scroll bar on `bar`; 0 for a null object or one without a scroll bar.
float scrollbar_value(engine::Object* bar);
// Moves the scroll bar, and the list it drives, to `value` (clamped to 0..1).
void set_scrollbar_value(engine::Object* bar, float value);
// The scroll bar's handle size (0..1).
void set_scrollbar_size(engine::Object* bar, float size);

// A list with no rows says so: the canvas's "empty_list" line shows `text` while `empty`, and
// hides otherwise.
void show_empty_line(engine::Engine& engine, bool empty, std::string text);

// Reads and checks the row template once (throws engine::scenefile::SceneFileError naming the
// file when it is missing or malformed), so a broken template shows when a screen opens.
void check_row_template(engine::Engine& engine, std::string_view template_path);

}  // namespace game::scenekit
