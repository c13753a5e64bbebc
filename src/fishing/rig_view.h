// rig_view: on the float, draws the rig the player watches: the float's picture at the point
// of the screen where the float is, the rod at the bottom of the screen turned by the rod
// angle, and the line from the rod tip to the float (bright when taut, faint when slack);
// at scene start the sky of the trip's time slot.
#pragma once

namespace engine {
class Object;
}

#include "engine/core/component.h"

namespace game::fishing {

class rig_view : public engine::Component {
 public:
  std::string_view type_name() const override { return "rig_view"; }
  void start() override;
  void update() override;

 private:
  engine::Object* camera_object_ = nullptr;
  engine::Object* float_view_ = nullptr;
  engine::Object* rod_ = nullptr;
  engine::Object* line_ = nullptr;
};

}  // namespace game::fishing
