// A fishing scene for tests: the objects the controller binds, built in code, over small
// in-memory tables (one rod, the eight floats' fallbacks, a sandy ground, fish that bite
// everywhere mid-water), with the server commands recorded instead of sent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/trip_commands.h"
#include "state/variables.h"

namespace fishing_test {

// Every command the scene starts, as "name(args)".
class RecordedCommands : public game::fishing::TripCommands {
 public:
  void lose_item(engine::Component&, float fish_power) override { add("lose_item(" + num(fish_power) + ")"); }
  void use_item(engine::Component&, int item_no) override {
    add("use_item(" + std::to_string(item_no) + ")");
  }
  void equip(engine::Component&) override { add("equip()"); }
  void update_catched_fish(engine::Component&, int fish_no, float size,
                           const std::string& trip_record) override {
    add("update_catched_fish(" + std::to_string(fish_no) + "," + num(size) + ")");
    trip_records.push_back(trip_record);
  }
  void update_coin(engine::Component&) override { add("update_coin()"); }
  void insert_notice(engine::Component&, int fish_no, float size, int point) override {
    add("insert_notice(" + std::to_string(fish_no) + "," + num(size) + "," + std::to_string(point) + ")");
  }
  void save_restrict_time(engine::Component&) override { add("save_restrict_time()"); }
  void select_notice(engine::Component&) override { add("select_notice()"); }
  void select_competition(engine::Component&) override { add("select_competition()"); }
  // Answers as the server would, with a fixed seed (unless the server is to stay silent).
  void trip_seed(engine::Component&) override {
    ++trip_seeds_asked;
    if (answers_seed) game::variables.trip_seed = "12345";
  }

  std::vector<std::string> sent;
  std::vector<std::string> trip_records;  // the record sent with each catch
  int trip_seeds_asked = 0;
  bool answers_seed = true;
  // A number as the records write it ("%g").
  static std::string num(float v);

 private:
  void add(std::string s) { sent.push_back(std::move(s)); }
};

class TripTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Fills the tables and the trip values of the lobby; tests change them before open_scene().
  static void set_trip_defaults();
  void open_scene();

  engine::Object& at(std::string_view path);
  bool shown(std::string_view path) { return at(path).shown(); }
  std::string text(std::string_view path);
  engine::Object& sphere() { return at("Sphere"); }
  void place_float(glm::vec3 p);

  // The trip core's repeating calls are due: the bite checks, the hooked fish's pulls.
  bool bite_checks_due() const {
    return rig->trip_core() && rig->trip_core()->state().bite.bite_check_due >= 0;
  }
  bool fish_pulls_due() const {
    return rig->trip_core() && rig->trip_core()->state().fight.fish_pull_due >= 0;
  }
  // The hooked fish stops pulling (the fight's own rules then show alone).
  void hold_the_fish_still() { rig->core_state_for_test()->fight.fish_pull_due = -1; }

  // One fixed step of the controller (0.02 s).
  void step(int n = 1);
  // Opens a bite on the float sitting under water, deep enough for the window to count.
  void bite();
  // Hooks the fish with a rod jerk after `counting_steps` steps of the bite window (0: in the
  // first counting step, which stuns the fish).
  void hook(int counting_steps = 0);

  std::unique_ptr<engine::Engine> engine_;
  RecordedCommands commands;
  game::fishing::print_buoy_pos* rig = nullptr;
};

}  // namespace fishing_test
