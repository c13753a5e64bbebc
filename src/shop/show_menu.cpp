// The equipped-rig summary of the rig screen.
#include "shop/show_menu.h"

#include "engine/core/engine.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "scenekit/units.h"
#include "shop/gear.h"
#include "state/variables.h"

namespace game::shop {

// Draws the equipped rig from the indices in variables. The constructor exposes refresh as an
// operation, which show_item::equip calls by name after changing an index, so that path and start
// run the same code.
show_menu::show_menu() {
  expose("show_menu", [this] { refresh(); });
}

void show_menu::refresh() {
  const std::pair<ItemKind, int> parts[] = {{ItemKind::Rod, variables.my_rod_index},
                                            {ItemKind::Float, variables.my_float_index},
                                            {ItemKind::Sinker, variables.my_weight_index},
                                            {ItemKind::Hook, variables.my_hook_index}};
  // The position in parts names the scene objects, so reordering the entries would move pictures
  // and names to other slots.
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    const std::optional<GearView> gear = gear_view(parts[i].first, parts[i].second);
    // An index with no gear behind it leaves the slot's earlier picture and name in place.
    if (!gear) continue;
    const std::string slot = std::to_string(i);
    scenekit::set_sprite(scenekit::find(engine(), "Image" + slot), gear->picture);
    scenekit::set_text(scenekit::find(engine(), "Text" + slot), string_text(gear->name_string));
  }
  scenekit::set_text(scenekit::find(engine(), "Text5_2"), scenekit::metres(variables.my_waterlevel));
}

}  // namespace game::shop
