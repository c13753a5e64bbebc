// The trip record's text form (what update_catched_fish carries) and the recorder.
#include <gtest/gtest.h>

#include "rules/trip_record.h"

namespace {

using rules::TripInputKind;

// The conditions of a default trip as the text writes them.
const std::string kPlain = "@0,0,0,0,1,0,-1,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

TEST(TripRecord, TextRoundTrips) {
  rules::TripRecord record;
  record.seed = 9223372036854775807ull;
  rules::TripConditions& c = record.conditions;
  c.ground = 6;
  c.wind_speed = 3.14159274f;
  c.tide_power = 7.3f;
  c.now_time = 11;
  c.rod_lv = 4;
  c.rank_bonus = 0.5f;
  c.target_fish_index = 39;
  c.target_fish_count = 2;
  c.big_fish_charm = c.target_perk = true;
  c.competition_group = 3;
  c.competition_time_ratio = 0.1f;
  c.base_bait = 4;
  c.prehit_count = 1;
  c.nets = 2;
  c.fish12_catch_rate[11] = 0.25f;
  record.inputs = {{0, TripInputKind::Cast, {3, 0, 3, 2, 0}},
                   {250, TripInputKind::Strike, {}},
                   {251, TripInputKind::ReelPress, {}},
                   {700, TripInputKind::ReelRelease, {}},
                   {701, TripInputKind::Net, {}},
                   {801, TripInputKind::Landed, {}},
                   {900, TripInputKind::Cast, {12, 4, 1, 0, 7}}};
  const std::string text = rules::encode_trip_record(record);
  EXPECT_EQ(text,
            "9223372036854775807;@6,3.14159274,7.30000019,11,4,0.5,39,2,6,3,0.100000001,4,1,2,0,0,0,0,0,0,0,"
            "0,0,0,0,"
            "0.25;0c3.0.3.2.0;250s;251p;700u;701n;801l;900c12.4.1.0.7");
  EXPECT_EQ(rules::decode_trip_record(text), record) << "every float reads back the same";
  EXPECT_DOUBLE_EQ(record.simulated_s(), 18.0);
  EXPECT_EQ(rules::decode_trip_record("5;" + kPlain)->inputs.size(), 0u)
      << "a seed and conditions alone are a record without inputs";
}

TEST(TripRecord, MalformedTextIsRefusedWithAReason) {
  const std::string cases[] = {
      "",                                                           // no seed
      "x;" + kPlain + ";0s",                                        // seed not a number
      "-5;" + kPlain + ";0s",                                       // negative seed
      "5",                                                          // no conditions
      "5;0s",                                                       // inputs without conditions
      "5;@1,2,3",                                                   // too few conditions
      "5;" + kPlain + ",0",                                         // too many
      "5;@0,x,0,0,1,0,-1,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",    // wind not a number
      "5;@0,nan,0,0,1,0,-1,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",  // nor a finite one
      "5;@0,0,0,0.5,1,0,-1,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",  // a time slot with a fraction
      "5;" + kPlain + ";s",                                         // no step
      "5;" + kPlain + ";10q",                                       // unknown kind
      "5;" + kPlain + ";10s;9s",                                    // steps out of order
      "5;" + kPlain + ";-1s",                                       // negative step
      "5;" + kPlain + ";10",                                        // no kind
      "5;" + kPlain + ";0c3.0.3.2",                                 // a cast without its hook
      "5;" + kPlain + ";0c3.0.-3.2.0",                              // a negative row
      "5;" + kPlain + ";0c3.0.3.2.0.1",                             // too many gear pieces
      "5;" + kPlain + ";10s1",                                      // a strike with an argument
      "5;" + kPlain + ";10s;",                                      // an empty piece
      "5;" + kPlain + ";99999999999999999999s",                     // a step beyond 64 bits
  };
  for (const std::string& text : cases) {
    std::string error;
    EXPECT_FALSE(rules::decode_trip_record(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string many = "5;" + kPlain;
  for (std::size_t i = 0; i <= rules::kTripRecordMaxInputs; ++i) many += ";1s";
  EXPECT_FALSE(rules::decode_trip_record(many)) << "more inputs than a record may hold";
}

TEST(TripRecord, TheRecorderKeepsTheInputsInOrderWithGearOnlyOnCasts) {
  rules::TripRecorder recorder;
  recorder.start(42);
  recorder.add(0, TripInputKind::Cast, {5, 1, 2, 3, 4});
  recorder.add(4, TripInputKind::ReelPress);
  recorder.add(9, TripInputKind::Strike, {7, 7, 7, 7, 7});  // gear only belongs to casts
  recorder.add(9, TripInputKind::Strike);                   // two in one step: both kept
  recorder.add(12, TripInputKind::ReelRelease);
  EXPECT_EQ(rules::encode_trip_record(recorder.record()), "42;" + kPlain + ";0c5.1.2.3.4;4p;9s;9s;12u");
  recorder.start(43);
  EXPECT_EQ(rules::encode_trip_record(recorder.record()), "43;" + kPlain);
}

}  // namespace
