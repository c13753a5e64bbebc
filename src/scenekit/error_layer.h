// error_layer: the behaviour of the shared error layer (assets/layers/error_layer.json), so the
// layer's button works in every scene that includes it, whatever else the scene carries.
#pragma once

#include "engine/core/component.h"

namespace game::scenekit {

class error_layer : public engine::Component {
 public:
  error_layer();
  std::string_view type_name() const override { return "error_layer"; }
};

}  // namespace game::scenekit
