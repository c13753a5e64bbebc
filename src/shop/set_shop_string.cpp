// The fixed labels of the two screens, by scene: object path and string number.
#include "shop/set_shop_string.h"

#include "engine/core/engine.h"
#include "net/texts.h"
#include "scenekit/objects.h"

namespace game::shop {

namespace {

// One label to write: the scene picks the row, the path finds the object, and the number selects
// the text through string_text().
struct Label {
  const char* scene;  // nullptr: both screens
  const char* path;   // "Canvas/..." paths reach hidden objects; bare names are shown ones
  int string;
};

// "title" is listed once for each scene, 20 in Ready_scene and 288 in Shop_scene, so those rows
// need their scene name: with nullptr both would match and the later one would win.
constexpr Label kLabels[] = {
    {"Ready_scene", "title", 20},
    {"Ready_scene", "Canvas/Equip_btn/txt_btn1", 41},
    {"Ready_scene", "Text5", 23},
    {"Ready_scene", "Canvas/combine_btn/txt_btn1", 373},
    {"Ready_scene", "Canvas/combine_btn/remain_rod", 391},
    {"Ready_scene", "Canvas/Back_btn/txt_back", 40},
    {"Ready_scene", "Canvas/result/assist_say", 374},
    {"Ready_scene", "Canvas/result/btn/Text", 38},
    {"Ready_scene", "Canvas/result/info1", 331},
    {"Ready_scene", "Canvas/result/info2", 332},
    {"Ready_scene", "Canvas/result/info3", 333},
    {"Ready_scene", "Canvas/result/info4", 334},
    {"Ready_scene", "Canvas/result/info5", 335},
    {"Ready_scene", "Canvas/result/info6", 336},
    {"Shop_scene", "title", 288},
    {"Shop_scene", "txt_back", 40},
    {"Shop_scene", "txt_buy", 289},
    {"Shop_scene", "Canvas/buy_popup/result_text", 305},
    {"Shop_scene", "Canvas/buy_popup/btn_ok/Text", 36},
    {"Shop_scene", "Canvas/buy_popup/btn_cancel/Text", 39},
    {"Shop_scene", "Canvas/buy_result/btn_ok/Text", 38},
    {nullptr, "Canvas/rod_info/info1", 331},
    {nullptr, "Canvas/rod_info/info2", 332},
    {nullptr, "Canvas/rod_info/info3", 333},
    {nullptr, "Canvas/rod_info/info4", 334},
    {nullptr, "Canvas/rod_info/info5", 335},
    {nullptr, "Canvas/rod_info/info6", 336},
};

// Strips the "Canvas/" prefix because canvas_child() takes the path below the canvas:
// "Canvas/result/btn/Text" is looked up as "result/btn/Text", while "title" goes to find()
// unchanged.
engine::Object* label_object(engine::Engine& engine, std::string_view path) {
  constexpr std::string_view kCanvas = "Canvas/";
  if (path.starts_with(kCanvas)) return scenekit::canvas_child(engine, path.substr(kCanvas.size()));
  return scenekit::find(engine, path);
}

}  // namespace

// Reads the scene name once, then walks the whole table. The null test has to stand before the
// comparison, since comparing a std::string with a null const char* is undefined behaviour.
void set_shop_string::start() {
  const std::string scene = scenekit::active_scene(engine());
  for (const Label& label : kLabels)
    if (!label.scene || scene == label.scene)
      scenekit::set_text(label_object(engine(), label.path), string_text(label.string));
}

}  // namespace game::shop
