// Hooks that run for every camera of one engine: before it culls its scene and after it has
// drawn. A component registers them with camera_hooks(engine()) while enabled and removes
// them when disabled.
#pragma once

#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::render {

class Camera;

class CameraHooks {
 public:
  using Hook = std::function<void(Camera&)>;
  using Handle = unsigned long;

  Handle add_before_cull(Hook hook);
  Handle add_after_draw(Hook hook);
  void remove(Handle handle);

  // Called by the backend around each camera, in registration order.
  void run_before_cull(Camera& camera);
  void run_after_draw(Camera& camera);
  std::size_t size() const { return hooks_.size(); }

 private:
  struct Entry {
    Handle handle;
    bool before_cull;
    Hook hook;
  };
  void run(Camera& camera, bool before_cull);

  std::vector<Entry> hooks_;
  Handle next_ = 1;
};

// The hooks of `engine` (every camera of its scenes passes through them), made on first use
// and owned by the engine.
CameraHooks& camera_hooks(Engine& engine);

}  // namespace engine::render
