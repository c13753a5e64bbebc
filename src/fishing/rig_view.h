// rig_view: on the float, draws the rig the player watches: the float's picture at the point
// of the screen where the float is, the rod at the bottom of the screen turned by the rod
// angle and bowed by the line's tension while a fish is on, and the line from the rod tip to the float,
// sagging while slack and straight when taut; during a bite the float is drawn pulled under in a ring of
// white water. It keeps the sky and the ground's pictures ("horizon_view") on the horizon the camera sees,
// and at scene start lights the land pictures and the gear for the trip's time slot.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace game::fishing {

class print_buoy_pos;

class rig_view : public engine::Component {
 public:
  std::string_view type_name() const override { return "rig_view"; }
  void start() override;
  void update() override;

 private:
  void place_line(const print_buoy_pos& controller, glm::vec2 tip, glm::vec2 to, bool shown);

  engine::Object* camera_object_ = nullptr;
  engine::Object* float_view_ = nullptr;
  engine::Object* rod_ = nullptr;
  engine::Object* line_ = nullptr;
  engine::Object* horizon_view_ = nullptr;
  engine::Object* ripple_ = nullptr;          // white water round a biting float
  std::vector<engine::Object*> line_pieces_;  // the children of "fishing_line", tip first
  float rod_tip_ = 0;                         // boxes of the rod picture from its pivot to its tip
  glm::vec3 line_light_{1};                   // the line's colour under the trip's sky
  glm::vec3 float_light_{1};                  // the float's tint under the trip's sky
};

}  // namespace game::fishing
