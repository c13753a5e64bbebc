// Camera hook registration and dispatch.
#include "engine/render/camera_hooks.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine::render {

CameraHooks::Handle CameraHooks::add_before_cull(Hook hook) {
  hooks_.push_back({next_, true, std::move(hook)});
  return next_++;
}

CameraHooks::Handle CameraHooks::add_after_draw(Hook hook) {
  hooks_.push_back({next_, false, std::move(hook)});
  return next_++;
}

void CameraHooks::remove(Handle handle) {
  std::erase_if(hooks_, [&](const Entry& e) { return e.handle == handle; });
}

void CameraHooks::run(Camera& camera, bool before_cull) {
  // A hook may add or remove hooks; run over a snapshot of the handles.
  std::vector<Handle> handles;
  for (const auto& e : hooks_)
    if (e.before_cull == before_cull) handles.push_back(e.handle);
  for (Handle h : handles) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const Entry& e) { return e.handle == h; });
    if (it == hooks_.end()) continue;
    Hook hook = it->hook;  // a copy: the hook may remove itself
    hook(camera);
  }
}

void CameraHooks::run_before_cull(Camera& camera) { run(camera, true); }
void CameraHooks::run_after_draw(Camera& camera) { run(camera, false); }

CameraHooks& camera_hooks(Engine& engine) { return engine.services().get<CameraHooks>(); }

}  // namespace engine::render
