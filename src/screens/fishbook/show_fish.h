// show_fish: the fish book's controller, carried by the list's content object. At scene start
// it lists every fish with its habitat and the player's best size; touching a caught fish
// opens its large view (a popup), close_fishview closes it.
#pragma once

#include "engine/core/component.h"

namespace game::screens {

class show_fish : public engine::Component {
 public:
  static constexpr const char* kRowTemplate = "prefab/fish";

  show_fish();
  std::string_view type_name() const override { return "show_fish"; }

  void start() override;
  // A press on a row picture named "f:<fish>" opens that fish when it has been caught.
  void update() override;
  void open_fishview(int i);
  void close_fishview();

 private:
  engine::Object* obj_ = nullptr;  // the row made last
};

}  // namespace game::screens
