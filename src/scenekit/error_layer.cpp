// The error layer's button: `go_out` answers the error the layer shows (scenekit/quit.h).
#include "scenekit/error_layer.h"

#include "scenekit/quit.h"

namespace game::scenekit {

error_layer::error_layer() {
  expose("go_out", [this] { go_out(engine()); });
}

}  // namespace game::scenekit
