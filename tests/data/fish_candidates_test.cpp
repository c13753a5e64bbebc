// The fish-choice filter: water layers, the tide-shifted depth band, distance, bottom kinds,
// and the boat ground's open-sea rule.
#include "data/fish_candidates.h"

#include <gtest/gtest.h>

namespace {

// Tests the fish filter from its parts upward: the water layer of the bait, the verdict on one
// fish at one place, the list of matching rows, and the cast distance. The fish are built by a
// small helper that sets only layer, depth band, reach and type, so a case that needs a bottom
// kind or the open sea changes its own copy.
TEST(FishCandidates, WaterLayerOfTheBait) {
  struct Case {
    float depth, bottom;
    int layer;
  };
  // The bottom layer begins 1 m above the ground: over 10 m, 8.9 is still mid-water and 9.0 is
  // layer 3. In shallow water even 0.5 over 1.2 counts as bottom, being only 0.7 m above it.
  const Case cases[] = {
      {1.0f, 10.0f, 2}, {0.5f, 10.0f, 2},  {5.0f, 10.0f, 2}, {8.9f, 10.0f, 2},
      {9.0f, 10.0f, 3}, {12.0f, 10.0f, 3}, {0.5f, 1.2f, 3},  {1.0f, 1.5f, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(data::water_layer(c.depth, c.bottom), c.layer) << c.depth << " over " << c.bottom;
}

game::FishItem make_fish(int layer, int band_min, int band_max, float max_distance) {
  game::FishItem f;
  f.waterlevel = layer;
  f.waterlevel_min = band_min;
  f.waterlevel_max = band_max;
  f.distancelevel = max_distance;
  f.type = 0;
  return f;
}

TEST(FishCandidates, EachTestOfTheFilter) {
  game::MapItem sandy;
  sandy.sand = true;
  game::FishItem rock_fish = make_fish(3, 5, 10, 30);
  rock_fish.rock = true;
  // Copied from the rock fish, so it accepts both rock and sand; one kind in common with the
  // ground is enough.
  game::FishItem sand_fish = rock_fish;
  sand_fish.sand = true;
  game::FishItem open_sea = make_fish(2, 5, 10, 30);
  open_sea.type = 1;
  struct Case {
    const char* what;
    game::FishItem fish;
    // The values in the cases are, in order, ground, bait depth, layer, cast distance and tide.
    data::BaitPlace place;
    bool candidate;
  };
  // The band 5 to 10 includes its upper limit and excludes its lower one, and sinks as the tide
  // weakens: 5 to 10 at tide 8, 5.5 to 10.5 at tide 4, 6 to 11 at none. So 5.4 m fails at tide 4
  // and 5.9 m fails without a tide.
  const Case cases[] = {
      {"tide 8: band is min..max", make_fish(2, 5, 10, 30), {1, 5.0f, 2, 20, 8}, true},
      {"tide 8: max excluded", make_fish(2, 5, 10, 30), {1, 10.0f, 2, 20, 8}, false},
      {"no tide: band 1 m deeper, min excluded", make_fish(2, 5, 10, 30), {1, 5.9f, 2, 20, 0}, false},
      {"no tide: band 1 m deeper, max+1 excluded", make_fish(2, 5, 10, 30), {1, 11.0f, 2, 20, 0}, false},
      {"no tide: just below max+1", make_fish(2, 5, 10, 30), {1, 10.9f, 2, 20, 0}, true},
      {"tide 4: half a metre deeper", make_fish(2, 5, 10, 30), {1, 5.4f, 2, 20, 4}, false},
      {"layer must match", make_fish(3, 5, 10, 30), {1, 7.0f, 2, 20, 8}, false},
      {"layer 1 fish never bite mid-water", make_fish(1, 0, 10, 30), {1, 0.5f, 2, 20, 8}, false},
      {"distance up to distancelevel", make_fish(2, 5, 10, 30), {1, 7.0f, 2, 30, 8}, true},
      {"beyond distancelevel", make_fish(2, 5, 10, 30), {1, 7.0f, 2, 30.5f, 8}, false},
      {"bottom kinds must meet at the bottom", rock_fish, {1, 7.0f, 3, 20, 8}, false},
      {"a shared bottom kind", sand_fish, {1, 7.0f, 3, 20, 8}, true},
      {"mid-water ignores bottom kinds", make_fish(2, 5, 10, 30), {1, 7.0f, 2, 20, 8}, true},
      {"boat ground takes only type 1", make_fish(2, 5, 10, 30), {10, 7.0f, 2, 20, 8}, false},
      {"boat ground, type 1", open_sea, {10, 7.0f, 2, 20, 8}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(data::is_fish_candidate(c.fish, sandy, c.place), c.candidate) << c.what;
}

TEST(FishCandidates, RowPositionsInTableOrder) {
  game::MapItem ground;
  const std::vector<game::FishItem> table = {make_fish(2, 0, 5, 50), make_fish(3, 0, 50, 50),
                                             make_fish(2, 0, 50, 50), make_fish(2, 0, 50, 10),
                                             make_fish(2, 2, 50, 50)};
  // Row 1 is in the wrong layer and row 3 reaches only 10 m of the 20, which leaves positions 0, 2
  // and 4.
  EXPECT_EQ(data::fish_candidates(table, ground, {1, 4.0f, 2, 20, 8}), (std::vector<std::size_t>{0, 2, 4}));
  EXPECT_TRUE(data::fish_candidates(table, ground, {1, 60.0f, 2, 20, 8}).empty());
}

TEST(FishCandidates, CastDistance) {
  game::RodItem rod;
  rod.road_height = 100;
  game::FloatItem float_item;
  float_item.weight = 18;
  EXPECT_FLOAT_EQ(data::cast_distance_m(rod, float_item, 0), 20);
  EXPECT_FLOAT_EQ(data::cast_distance_m(rod, float_item, 5), 19);
  // The last argument shortens the cast, 5 costing 1 m here, and a large one brings the result to
  // zero or below, so callers must expect that.
  EXPECT_LE(data::cast_distance_m(rod, float_item, 100), 0);
}

}  // namespace
