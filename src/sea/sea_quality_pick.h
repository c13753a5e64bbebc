// sea_quality_pick: on the fishing camera. Draws the sea at the quality the player chose; on
// the first trip, before any choice, it measures the frame at High for a few seconds and
// keeps the quality that frame time allows.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace game::sea {

class sea_quality_pick : public engine::Component {
 public:
  static constexpr double kWarmUpS = 1.0;   // frames not counted: loading, first uploads
  static constexpr double kMeasureS = 3.0;  // frames counted after that

  std::string_view type_name() const override { return "sea_quality_pick"; }
  void start() override;
  void update() override;
  bool measuring() const { return measuring_; }

 private:
  bool measuring_ = false;
  double elapsed_s_ = 0, work_s_ = 0;
  int frames_ = 0;
};

}  // namespace game::sea
