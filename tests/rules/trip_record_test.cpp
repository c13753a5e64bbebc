// The trip record's text form (what update_catched_fish carries) and the recorder.
#include <gtest/gtest.h>

#include "rules/trip_record.h"

namespace {

using rules::TripInputKind;

TEST(TripRecord, TextRoundTrips) {
  rules::TripRecord record;
  record.seed = 9223372036854775807ull;
  record.inputs = {{0, TripInputKind::Cast, {3, 0, 3, 2, 0}},
                   {250, TripInputKind::Strike, {}},
                   {251, TripInputKind::ReelPress, {}},
                   {700, TripInputKind::ReelRelease, {}},
                   {701, TripInputKind::Net, {}},
                   {801, TripInputKind::Landed, {}},
                   {900, TripInputKind::Cast, {12, 4, 1, 0, 7}}};
  const std::string text = rules::encode_trip_record(record);
  EXPECT_EQ(text, "9223372036854775807;0c3.0.3.2.0;250s;251p;700u;701n;801l;900c12.4.1.0.7");
  EXPECT_EQ(rules::decode_trip_record(text), record);
  EXPECT_DOUBLE_EQ(record.simulated_s(), 18.0);
  EXPECT_EQ(rules::decode_trip_record("5")->inputs.size(), 0u) << "a seed alone is a record without inputs";
}

TEST(TripRecord, MalformedTextIsRefusedWithAReason) {
  const char* cases[] = {
      "",                         // no seed
      "x;0s",                     // seed not a number
      "-5;0s",                    // negative seed
      "5;s",                      // no step
      "5;10q",                    // unknown kind
      "5;10s;9s",                 // steps out of order
      "5;-1s",                    // negative step
      "5;10",                     // no kind
      "5;0c3.0.3.2",              // a cast without its hook
      "5;0c3.0.-3.2.0",           // a negative row
      "5;0c3.0.3.2.0.1",          // too many gear pieces
      "5;10s1",                   // a strike with an argument
      "5;10s;",                   // an empty piece
      "5;99999999999999999999s",  // a step beyond 64 bits
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(rules::decode_trip_record(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string many = "5";
  for (std::size_t i = 0; i <= rules::kTripRecordMaxInputs; ++i) many += ";1s";
  EXPECT_FALSE(rules::decode_trip_record(many)) << "more inputs than a record may hold";
}

TEST(TripRecord, TheRecorderKeepsOnlyReelChanges) {
  rules::TripRecorder recorder;
  recorder.start(42);
  recorder.add(0, TripInputKind::Cast, {5, 1, 2, 3, 4});
  recorder.add(3, TripInputKind::ReelRelease);  // not reeling yet: nothing changes
  recorder.add(4, TripInputKind::ReelPress);
  recorder.add(5, TripInputKind::ReelPress);                // held: still the same press
  recorder.add(9, TripInputKind::Strike, {7, 7, 7, 7, 7});  // gear only belongs to casts
  recorder.add(12, TripInputKind::ReelRelease);
  EXPECT_EQ(rules::encode_trip_record(recorder.record()), "42;0c5.1.2.3.4;4p;9s;12u");
  recorder.start(43);
  EXPECT_EQ(rules::encode_trip_record(recorder.record()), "43");
}

}  // namespace
