// NewBehaviourScript: quits the game when the back key goes down, popup or not.
#pragma once

#include "engine/core/component.h"

namespace game::diag {

class NewBehaviourScript : public engine::Component {
 public:
  std::string_view type_name() const override { return "NewBehaviourScript"; }
  void update() override;
};

}  // namespace game::diag
