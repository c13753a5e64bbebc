// What an object draws: MeshFilter holds the mesh, MeshRenderer the material and layer;
// FullScreenPass, on a camera's object, runs a material over each finished camera picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine::render {

class Camera;

class MeshFilter : public Component {
 public:
  std::string_view type_name() const override { return "MeshFilter"; }
  // Settings: {"mesh": "quad" | "cube"}.
  void configure(const nlohmann::json& settings) override;
  MeshPtr mesh;
};

class MeshRenderer : public Component {
 public:
  std::string_view type_name() const override { return "MeshRenderer"; }
  // Settings: {"material": {...}, "layer": 0..31, "in_bars": true}.
  void configure(const nlohmann::json& settings) override;
  MaterialPtr material;
  int layer = 0;  // seen by cameras whose culling mask has bit `layer`
  // False: left out of the copies of the camera's picture in a wide window's bars (the float
  // belongs to the one sea the player fishes, not to its mirrored surroundings).
  bool in_bars = true;
  bool visible_to(const Camera& camera) const;
};

// The full-screen pass over a camera's picture. The backend calls prepare_pass() after the
// camera has drawn; it returns the material to draw the picture through (the picture is bound
// as texture "_MainTex", the depth-and-normals picture as "_CameraDepthNormalsTexture"), or
// nullptr to copy the picture unchanged.
class FullScreenPass : public Component {
 public:
  virtual Material* prepare_pass(Camera& camera) = 0;
  // False when drawing the pass this frame would change no pixel of the camera's picture: the
  // renderer then skips it, and the depth-and-normals picture only a pass reads.
  virtual bool changes_picture(const Camera& /*camera*/) const { return true; }
};

// Registers "Camera", "MeshFilter" and "MeshRenderer".
void register_components(ComponentRegistry& registry);

}  // namespace engine::render
