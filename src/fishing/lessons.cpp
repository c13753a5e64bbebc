// The lesson for a bite or a fight.
#include "fishing/lessons.h"

namespace game::fishing {

namespace {
constexpr int kStrikeNow = 352;    // the float went under: tap the rod button at once
constexpr int kNetIt = 389;        // the net shows: tap it
constexpr int kReelStunned = 377;  // the fish is stunned: reel hard
constexpr int kLetGo = 381;        // red near the top: let go of the reel
constexpr int kReelALittle = 382;  // red near the bottom: reel a little
constexpr int kRodUp = 387;        // not reeling: the rod rises, the fish tires, reel again in time
constexpr int kHoldTheReel = 380;  // hold the reel and watch the gauge
}  // namespace

int lesson_for(const LessonMoment& now) {
  switch (now.phase) {
    case TripPhase::Waiting:
      return 0;
    case TripPhase::Bite:
      return kStrikeNow;
    case TripPhase::Hooked:
      break;
  }
  if (now.net_shown) return kNetIt;
  if (now.stunned) return kReelStunned;
  switch (now.zone) {
    case TensionZone::Breaking:
    case TensionZone::RiskyHigh:
      return kLetGo;
    case TensionZone::Slack:
    case TensionZone::RiskyLow:
      return kReelALittle;
    case TensionZone::Safe:
      break;
  }
  return now.reeling ? kHoldTheReel : kRodUp;
}

}  // namespace game::fishing
