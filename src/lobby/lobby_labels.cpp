// Fixed lobby labels by string number.
#include "lobby/lobby_labels.h"

#include "net/texts.h"
#include "scenekit/objects.h"

namespace game::lobby {

namespace {
struct Label {
  const char* parent;  // a child of "Canvas"; nullptr for a shown object found by name
  const char* path;    // below the parent; "" for the parent itself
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
    // The lobby's own layout: the navigation bar, the tips' buttons, the credit layer.
    {"btn_ready", "Text", 20},
    {"btn_shop", "Text", 288},
    {"btn_inbox", "Text", 10},
    {"btn_fishlist", "Text", 317},
    {"btn_leaderboard", "Text", 13},
    {"btn_recently", "Text", 355},
    {"btn_help", "Text", 356},
    {"btn_vip", "Text", 398},
    {"beginner_tip1", "Button/Text", 36},
    {"beginner_tip2", "Button/Text", 36},
    {"beginner_tip3", "Button/Text", 36},
    {"credit", "text", 1},
    {"setting", "credit_btn/Text", 0},
    {"competition", "no_entrants", 433},
    {"competition_expand", "title", 430},
    {"competition_expand", "gauge_legend", 431},
    {"competition_expand", "chat_view/chat_content/chat_empty", 456},
    {"competition_expand", "InputField/input_chat/chat_holder", 457},
};
}  // namespace

void set_lobby_labels(engine::Engine& engine) {
  for (const Label& label : kLabels) {
    engine::Object* target = nullptr;
    if (!label.parent)
      target = scenekit::find(engine, label.path);
    else if (*label.path == '\0')
      target = scenekit::canvas_child(engine, label.parent);
    else
      target = scenekit::child_of(scenekit::canvas_child(engine, label.parent), label.path);
    scenekit::set_text(target, string_text(label.string_no));
  }
}

}  // namespace game::lobby
