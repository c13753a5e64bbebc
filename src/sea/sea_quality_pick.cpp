// The sea's quality on the fishing screen: the stored choice, or the measured pick.
#include "sea/sea_quality_pick.h"

#include "engine/core/engine.h"
#include "sea/sea_quality.h"

namespace game::sea {

void sea_quality_pick::start() {
  const auto stored = stored_sea_quality(engine().settings());
  apply_sea_quality(engine(), stored.value_or(SeaQuality::High));
  // A virtual clock's frame times say nothing about this device.
  measuring_ = !stored && engine().clock().mode() == engine::Clock::Mode::Real;
}

void sea_quality_pick::update() {
  if (!measuring_) return;
  elapsed_s_ += engine().clock().delta_time();
  if (elapsed_s_ <= kWarmUpS) return;
  work_s_ += engine().clock().work_time();
  ++frames_;
  if (elapsed_s_ < kWarmUpS + kMeasureS) return;
  measuring_ = false;
  const SeaQuality pick = quality_for_frame_work(work_s_ / frames_ * 1000.0);
  store_sea_quality(engine().settings(), pick);
  apply_sea_quality(engine(), pick);
}

}  // namespace game::sea
