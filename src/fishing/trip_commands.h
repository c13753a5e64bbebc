// The server commands the fishing scene starts, behind one interface so that tests can record
// them: by default each starts the dbreq routine on the calling component.
#pragma once

#include <string>

namespace engine {
class Component;
}

namespace game::fishing {

class TripCommands {
 public:
  virtual ~TripCommands() = default;
  virtual void lose_item(engine::Component& owner, float fish_power) = 0;
  virtual void use_item(engine::Component& owner, int item_no) = 0;
  virtual void equip(engine::Component& owner) = 0;
  virtual void update_catched_fish(engine::Component& owner, int fish_no, float fish_size,
                                   const std::string& trip_record) = 0;
  virtual void trip_seed(engine::Component& owner) = 0;
  virtual void update_coin(engine::Component& owner) = 0;
  virtual void insert_notice(engine::Component& owner, int fish_no, float fish_size, int point) = 0;
  virtual void save_restrict_time(engine::Component& owner) = 0;
  virtual void select_notice(engine::Component& owner) = 0;
  virtual void select_competition(engine::Component& owner) = 0;
};

// The commands in use: the server's, unless a test has put its own in place.
TripCommands& trip_commands();
// Puts `commands` in place (nullptr goes back to the server's); the caller keeps it alive.
void set_trip_commands(TripCommands* commands);

}  // namespace game::fishing
