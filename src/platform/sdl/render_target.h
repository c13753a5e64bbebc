// An offscreen picture to draw into: a colour texture and a depth renderbuffer on one
// framebuffer object, resized on demand. The window's frame and the depth-and-normals
// picture are both drawn into one.
#pragma once

#include <glm/vec2.hpp>
#include "platform/sdl/gl.h"

namespace platform::sdl {

class RenderTarget {
 public:
  struct Format {
    GLint filter = GL_LINEAR;    // how the colour texture is sampled
    bool depth_stencil = false;  // a stencil beside the 24-bit depth
  };

  explicit RenderTarget(Format format) : format_(format) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target `size` pixels (storage is only remade when the size changes) and binds
  // it for drawing. Throws when the driver refuses the framebuffer.
  void bind(glm::ivec2 size);

  GLuint framebuffer() const { return fbo_; }
  GLuint color_texture() const { return color_; }
  glm::ivec2 size() const { return size_; }

 private:
  void allocate(glm::ivec2 size);

  Format format_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace platform::sdl
