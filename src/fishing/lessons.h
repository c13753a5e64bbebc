// The old fisherman's fishing lessons by what the player must do now: which lesson fits a bite
// or a fight, and the ones given in turn while the float waits for a bite. Pure.
#pragma once

#include <array>

#include "fishing/fight_rules.h"

namespace game::fishing {

enum class TripPhase { Waiting, Bite, Hooked };

struct LessonMoment {
  TripPhase phase = TripPhase::Waiting;
  TensionZone zone = TensionZone::Safe;  // while hooked
  bool stunned = false;
  bool reeling = false;
  bool net_shown = false;
};

// The string number of the lesson for a bite or a fight; 0 while waiting (the waiting lessons
// take turns instead).
int lesson_for(const LessonMoment& now);

// Given in turn while waiting: watch the float, the depth, the slack, the rod button takes up
// slack, a bite let pass.
inline constexpr std::array<int, 5> kWaitingLessons = {351, 348, 349, 350, 390};

}  // namespace game::fishing
