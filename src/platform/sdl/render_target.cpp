// Offscreen framebuffer with a colour texture and a depth renderbuffer.
#include "platform/sdl/render_target.h"

#include <stdexcept>
#include <string>

namespace platform::sdl {

// Keeps one framebuffer whose colour and depth storage follows the size asked for. bind() is the
// way in: it makes the GL objects on first use, remakes their storage when the size differs, and
// leaves the framebuffer bound. The object ids survive a resize, but the picture in them does not.
// Destruction needs the GL context to be current still.
RenderTarget::~RenderTarget() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::bind(glm::ivec2 size) {
  if (!fbo_ || size != size_) allocate(size);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void RenderTarget::allocate(glm::ivec2 size) {
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, format_.filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, format_.filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  // The storage format and the attachment point below must agree on whether there is a stencil.
  glRenderbufferStorage(GL_RENDERBUFFER, format_.depth_stencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24,
                        size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER,
                            format_.depth_stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                            GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the driver refused a " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                             " framebuffer");
  // Recorded last, so a size the driver refused is not taken for the current one.
  size_ = size;
}

}  // namespace platform::sdl
