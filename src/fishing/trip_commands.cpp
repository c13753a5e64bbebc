// The server's trip commands: each starts its dbreq routine on the calling component.
#include "fishing/trip_commands.h"

#include "engine/core/component.h"
#include "net/dbreq.h"

namespace game::fishing {

namespace {
// Routes the trip's server requests through one replaceable object: lose_tackle, for instance,
// calls trip_commands().lose_item with itself as owner. The overrides here build a dbreq routine
// and hand it to the owner's start_routine, so the routine belongs to the calling component and
// not to this class. The class keeps no state, which lets one instance serve all callers.
class ServerCommands : public TripCommands {
 public:
  void lose_item(engine::Component& owner, float fish_power) override {
    owner.start_routine(dbreq::lose_item(fish_power));
  }
  void use_item(engine::Component& owner, int item_no) override {
    owner.start_routine(dbreq::use_item(item_no));
  }
  void equip(engine::Component& owner) override { owner.start_routine(dbreq::equip()); }
  void update_catched_fish(engine::Component& owner, int fish_no, float fish_size,
                           const std::string& trip_record) override {
    owner.start_routine(dbreq::update_catched_fish(fish_no, fish_size, trip_record));
  }
  void trip_seed(engine::Component& owner) override { owner.start_routine(dbreq::trip_seed()); }
  void update_coin(engine::Component& owner) override { owner.start_routine(dbreq::update_coin()); }
  void insert_notice(engine::Component& owner, int fish_no, float fish_size, int point) override {
    owner.start_routine(dbreq::insert_notice(fish_no, fish_size, point));
  }
  void save_restrict_time(engine::Component& owner) override {
    owner.start_routine(dbreq::save_restrict_time());
  }
  void select_notice(engine::Component& owner) override { owner.start_routine(dbreq::select_notice()); }
  void select_competition(engine::Component& owner) override {
    owner.start_routine(dbreq::select_competition());
  }
};

ServerCommands server_commands;
TripCommands* current = &server_commands;
}  // namespace

TripCommands& trip_commands() { return *current; }
// Null puts the server commands back. The pointer is borrowed, so a replacement has to stay alive
// until another call here takes its place.
void set_trip_commands(TripCommands* commands) { current = commands ? commands : &server_commands; }

}  // namespace game::fishing
