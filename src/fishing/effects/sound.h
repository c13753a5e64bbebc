// sound: on the kept "SoundManager", the background music that plays between trips and fades
// out when one starts, and the ambient sound of the trip's fishing area that fades in.
// play_sound: operations that play named sounds for buttons.
#pragma once

#include "engine/core/component.h"

namespace game::fishing {

// The ambient child of "SoundManager" for a ground: point1 .. point4.
const char* ambient_sound_of(int ground);

class sound : public engine::Component {
 public:
  std::string_view type_name() const override { return "sound"; }
  void update() override;

 private:
  float fade_time = 0;
  float bgm_time = 0;
};

class play_sound : public engine::Component {
 public:
  play_sound();
  std::string_view type_name() const override { return "play_sound"; }
  void play_touch();
  void play_buy();
  void play_casting();
  void play_catch_big();
  void play_fail();
};

}  // namespace game::fishing
