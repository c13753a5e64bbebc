// The triangle batch: one vertex buffer, streamed each flush.
#include "platform/sdl/batch.h"

#include <cmath>
#include <cstddef>

namespace platform::sdl {

// Collects triangles in memory and sends them to OpenGL as one draw call per flush. begin() sets
// the target size and empties the list, triangle() and quad() append to it, and set_texture() and
// set_clip() flush what is pending before they change state, so one flush has a single texture,
// blend mode and clip. The caller must flush after the last triangle, because begin() discards
// whatever still waits. The white texel made here lets plain colour go through the same program as
// pictures.
Batch::Batch(GlProgram program) : program_(std::move(program)) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  const unsigned char white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The GL context must still be current here, also for program_, which deletes its own program as a
// member afterwards.
Batch::~Batch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &white_);
}

void Batch::begin(glm::ivec2 size_px) {
  size_ = size_px;
  vertices_.clear();
  texture_ = 0;
  opaque_ = false;
  clip_.reset();
  draw_calls_ = 0;
  pixels_covered_ = 0;
}

void Batch::set_texture(GLuint texture, bool opaque) {
  if (texture == texture_ && opaque == opaque_) return;
  // Must come before the assignments, since the waiting vertices were added for the old texture
  // and blending. It also empties the list, so an index from mark() is stale afterwards.
  flush();
  texture_ = texture;
  opaque_ = opaque;
}

void Batch::set_clip(std::optional<PixelRect> clip) {
  if (clip == clip_) return;
  flush();
  clip_ = clip;
}

void Batch::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  // Half the cross product of two edges is the area, whatever the winding: a 10 by 4 quad adds 20
  // twice. Parts outside the clip count too.
  const glm::vec2 u = b.position - a.position, v = c.position - a.position;
  pixels_covered_ += 0.5 * std::abs(static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x);
}

void Batch::quad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color) {
  const Vertex tl{p0, uv0, color}, tr{{p1.x, p0.y}, {uv1.x, uv0.y}, color}, br{p1, uv1, color},
      bl{{p0.x, p1.y}, {uv0.x, uv1.y}, color};
  triangle(tl, tr, br);
  triangle(tl, br, bl);
}

// Turns positions in place and leaves uv and colour alone. An offset of (1, 0) turned by a quarter
// becomes (0, -1), which is up on the screen.
void Batch::rotate_since(std::size_t from, glm::vec2 centre, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  for (std::size_t i = from; i < vertices_.size(); ++i) {
    const glm::vec2 d = vertices_[i].position - centre;
    // Pixels run downwards, so a turn that looks counter-clockwise is (c, s; -s, c).
    vertices_[i].position = centre + glm::vec2(d.x * c + d.y * s, -d.x * s + d.y * c);
  }
}

void Batch::flush() {
  if (vertices_.empty()) return;
  glUseProgram(program_.id());
  glUniform2f(program_.uniform("u_target_px"), static_cast<float>(size_.x), static_cast<float>(size_.y));
  glUniform1i(program_.uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_);
  if (opaque_)
    glDisable(GL_BLEND);
  else
    glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75, and an opaque target stays at 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (clip_) {
    glEnable(GL_SCISSOR_TEST);
    const int x = static_cast<int>(std::floor(clip_->x));
    // GL counts scissor rows from the bottom, so the lower edge is taken from the target height:
    // with 600 rows, y 100 and h 50 give 600 - 150 = 450.
    const int y = static_cast<int>(std::floor(static_cast<float>(size_.y) - (clip_->y + clip_->h)));
    glScissor(x, y, std::max(0, static_cast<int>(std::ceil(clip_->w))),
              std::max(0, static_cast<int>(std::ceil(clip_->h))));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  // The scissor test would also cut later clears and draws made outside the batch.
  glDisable(GL_SCISSOR_TEST);
  vertices_.clear();
  ++draw_calls_;
}

}  // namespace platform::sdl
