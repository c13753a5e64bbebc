// The lost-part display of the failure popups.
#include "fishing/show_delete_item.h"

#include "engine/core/object.h"
#include "fishing/record_text.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
// Fills a failure popup from the shared variables in a fixed order: pictures of the equipped
// parts, fallbacks for parts that ran out, crosses and buttons, and last a reset of the loss
// marks. Because the marks are used up, running it again before another loss shows no crosses and
// offers Button_fail.
template <class T>
std::string picture_of(const std::vector<T>& rows, int index) {
  const T* row = row_at(rows, index);
  return row ? row->src : std::string();
}

// Equips `fallback` in place of a lost part whose last one is gone; true when it did.
bool fall_back(int delete_index, int& equipped, const std::vector<std::string>& owned, int fallback) {
  // With delete_index 3, equipped 3 and a count of 0 at owned[3], the fallback is equipped; with a
  // count of 1 the part stays.
  if (delete_index == -1 || equipped == fallback || element_int(owned, equipped) >= 1) return false;
  equipped = fallback;
  return true;
}
}  // namespace

show_delete_item::show_delete_item() {
  expose("show", [this] { show(); });
}

void show_delete_item::on_enable() { show(); }

void show_delete_item::show() {
  auto& v = variables;
  engine::Object& popup = object();
  // The pictures go first because fall_back overwrites the my_ indices, and the popup would then
  // show the fallback instead of the lost part.
  scenekit::set_sprite(popup.find_child("hook"), picture_of(v.hooklist, v.my_hook_index));
  scenekit::set_sprite(popup.find_child("weight"), picture_of(v.weightlist, v.my_weight_index));
  scenekit::set_sprite(popup.find_child("float"), picture_of(v.floatlist, v.my_float_index));

  if (fall_back(v.delete_hook_index, v.my_hook_index, v.owned_hook, kFallbackHook)) v.is_del_hook = true;
  if (fall_back(v.delete_weight_index, v.my_weight_index, v.owned_weight, kFallbackWeight))
    v.is_del_weight = true;
  if (fall_back(v.delete_float_index, v.my_float_index, v.owned_float, kFallbackFloat)) v.is_del_float = true;

  scenekit::set_shown(popup.find_child("hook_x"), v.delete_hook_index != -1);
  scenekit::set_shown(popup.find_child("weight_x"), v.delete_weight_index != -1);
  scenekit::set_shown(popup.find_child("float_x"), v.delete_float_index != -1);

  // A lost part with spares left gets its cross but does not count as a rig change.
  const bool rig_changed = v.is_del_hook || v.is_del_weight || v.is_del_float;
  scenekit::set_shown(popup.find_child("Button_ready"), rig_changed);
  scenekit::set_shown(popup.find_child("Button_fail"), !rig_changed);

  v.delete_hook_index = v.delete_weight_index = v.delete_float_index = -1;
  v.is_del_hook = v.is_del_weight = v.is_del_float = false;
}

}  // namespace game::fishing
