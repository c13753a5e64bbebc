// The container-emptying helper component.
#include "shop/destroy_item.h"

#include "scenekit/rows.h"

namespace game::shop {

destroy_item::destroy_item() {
  expose("destroy_prefab", [this] { destroy_prefab(); });
}

void destroy_item::destroy_prefab() { scenekit::clear_rows(&object()); }

}  // namespace game::shop
