// Fixed lobby labels by string number.
#include "lobby/lobby_labels.h"

#include "net/texts.h"
#include "scenekit/objects.h"

namespace game::lobby {

namespace {
struct Label {
  const char* parent;  // a child of "Canvas"; nullptr for a shown object found by name
  const char* path;    // below the parent, or the object's name
  int string_no;
};
constexpr Label kLabels[] = {
    {nullptr, "txt_fishingpoint", 3},
    {"map_info3", "", 4},
    {nullptr, "txt_start", 5},
    {"setting", "title", 6},
    {"setting", "setting_text1", 7},
    {"setting", "setting_text2", 8},
    {"setting", "setting_text3", 9},
    {"setting", "Button/Text", 38},
    {"setting", "result/Button/Text", 39},
    {"credit", "Button/Text", 39},
    {"exit_popup", "text", 324},
    {"exit_popup", "btn_ok/Text", 36},
    {"exit_popup", "btn_cancel/Text", 37},
    {"buy_popup", "btn_ok/Text", 36},
    {"buy_popup", "btn_cancel/Text", 37},
    {"buy_result", "btn_ok/Text", 38},
};
}  // namespace

void set_lobby_labels(engine::Engine& engine) {
  using namespace scenekit;
  for (const Label& label : kLabels) {
    engine::Object* target = nullptr;
    if (!label.parent) target = find(engine, label.path);
    else if (*label.path == '\0') target = canvas_child(engine, label.parent);
    else target = child_of(canvas_child(engine, label.parent), label.path);
    set_text(target, net::string_or_blank(label.string_no));
  }
}

}  // namespace game::lobby
