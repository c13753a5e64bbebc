// Music, ambience and button sounds.
#include "fishing/effects/sound.h"

#include <string>

#include "engine/core/engine.h"
#include "fishing/scene_bits.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
// Crossfades music and ambience by frame time, steered by variables.is_ingame. Between trips
// update() keeps resetting both fades to their start; during a trip bgm_time falls and fade_time
// rises, and each is used directly as a volume. play_sound stands apart from this and publishes
// one named call per button sound.
constexpr float kBgmVolume = 0.3f;
// From 0.3 the music takes 3 s to fade out.
constexpr float kBgmFadePerS = 0.1f;
// From 0 the ambience takes about 3.3 s to reach full volume.
constexpr float kAmbientFadePerS = 0.3f;
constexpr const char* kAmbient[] = {"point1", "point2", "point3", "point4"};
}  // namespace

const char* ambient_sound_of(int ground) {
  // Grounds share sounds in pairs: 0 and 1, 2 and 3, 4 and 5. Ground 6 and above get the last one.
  if (ground <= 1) return "point1";
  if (ground <= 3) return "point2";
  if (ground <= 5) return "point3";
  return "point4";
}

void sound::update() {
  engine::Object* manager = engine().scenes().find("SoundManager");
  if (!manager) return;
  engine::Object* bgm = manager->find_child("bgm");
  const float dt = static_cast<float>(engine().clock().delta_time());
  if (!variables.is_ingame) {
    fade_time = 0;
    bgm_time = kBgmVolume;
    scenekit::show(bgm);
    set_volume(bgm, kBgmVolume);
    // All four are hidden here because the trip branch shows the current ground's sound and does
    // not hide another's.
    for (const char* name : kAmbient) scenekit::hide(manager->find_child(name));
    return;
  }
  // The test comes before the subtraction, so the last step ends just below 0 and the branch then
  // rests until a trip has ended.
  if (bgm_time >= 0) {
    bgm_time -= kBgmFadePerS * dt;
    set_volume(bgm, bgm_time);
  }
  engine::Object* ambient = manager->find_child(ambient_sound_of(variables.selected_map));
  scenekit::show(ambient);
  if (fade_time <= 1) {
    fade_time += kAmbientFadePerS * dt;
    set_volume(ambient, fade_time);
  }
}

play_sound::play_sound() {
  expose("play_touch", [this] { play_touch(); });
  expose("play_buy", [this] { play_buy(); });
  expose("play_casting", [this] { play_casting(); });
  expose("play_catch_big", [this] { play_catch_big(); });
  expose("play_fail", [this] { play_fail(); });
}

void play_sound::play_touch() { scenekit::restart_sound(engine(), "touch"); }
void play_sound::play_buy() { scenekit::restart_sound(engine(), "buy"); }
void play_sound::play_casting() { scenekit::restart_sound(engine(), "casting"); }
void play_sound::play_catch_big() { scenekit::restart_sound(engine(), "catch_big"); }
void play_sound::play_fail() { scenekit::restart_sound(engine(), "fail"); }

}  // namespace game::fishing
