// Registration of the six screens' controllers.
#include "screens/register.h"

#include "engine/core/component.h"
#include "screens/assists/show_help.h"
#include "screens/fishbook/show_fish.h"
#include "screens/inbox/show_inbox.h"
#include "screens/ranking/show_rank.h"
#include "screens/ranking/sub_menu.h"
#include "screens/records/show_record.h"
#include "screens/vip/show_vip.h"

namespace game::screens {

// Maps each controller class to the name under which the registry knows it. Each string equals its
// class name, and for the classes declared here also what type_name returns, so a rename has to
// change them together.
void register_components(engine::ComponentRegistry& registry) {
  registry.add<show_rank>("show_rank");
  registry.add<sub_menu>("sub_menu");
  registry.add<show_inbox>("show_inbox");
  registry.add<show_record>("show_record");
  registry.add<show_fish>("show_fish");
  registry.add<show_help>("show_help");
  registry.add<show_vip>("show_vip");
}

}  // namespace game::screens
