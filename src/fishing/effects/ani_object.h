// ani_object: the birds that cross the top of the fishing screen. Every 90 s one of five bird
// kinds is drawn with a direction, height and size, and a large bird cries; its picture steps
// through the kind's frames every 0.1 s while the object "bird" flies along its own x axis,
// lit by the trip's sky like the land.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game::fishing {

class ani_object : public engine::Component {
 public:
  ani_object();
  std::string_view type_name() const override { return "ani_object"; }
  void start() override;
  void fixed_update() override;
  void select_aniobj();
  void ani_calc();

  float speed_now() const { return speed; }

 private:
  engine::Object* bird_ = nullptr;  // the object "bird", found at start
  int ani_num = 0;
  std::string any_name;
  int frame_max = 0;
  float speed = 0;
  float sprite_size = 0;
  int sprite_direction = 1;
  int sprite_height = 0;
};

}  // namespace game::fishing
