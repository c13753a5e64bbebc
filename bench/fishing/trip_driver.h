// A fishing trip for benchmarks: the shipped tables and Main_scene with its physics on the
// virtual clock (one fixed step a frame), the server commands dropped, and a player who
// strikes every bite, holds the reel while hooked and casts again after every result.
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/trip_commands.h"

namespace fishing_bench {

class NoServer : public game::fishing::TripCommands {
 public:
  void lose_item(engine::Component&, float) override {}
  void use_item(engine::Component&, int) override {}
  void equip(engine::Component&) override {}
  void update_catched_fish(engine::Component&, int, float, const std::string&) override {}
  void trip_seed(engine::Component&) override {}
  void update_coin(engine::Component&) override {}
  void insert_notice(engine::Component&, int, float, int) override {}
  void save_restrict_time(engine::Component&) override {}
  void select_notice(engine::Component&) override {}
  void select_competition(engine::Component&) override {}
};

class TripDriver {
 public:
  TripDriver();
  ~TripDriver();

  // One frame with the player's move first.
  void play_frame();
  // Plays until a fish is hooked (at most `max_frames` frames); false when none bit.
  bool play_until_hooked(int max_frames = 20000);
  engine::Engine& engine() { return *engine_; }
  game::fishing::print_buoy_pos& rig() { return *rig_; }
  long results() const { return results_; }

 private:
  NoServer no_server_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::physics::PhysicsWorld> world_;
  game::fishing::print_buoy_pos* rig_ = nullptr;
  engine::Object* sizeup_ = nullptr;
  long results_ = 0;
};

}  // namespace fishing_bench
