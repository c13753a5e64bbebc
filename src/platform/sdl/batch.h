// A batch of coloured, textured triangles in framebuffer pixels (origin top-left), flushed
// whenever the texture or the clip rectangle changes. The UI, text and overlay draw through it.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include "platform/sdl/gl.h"

#include "platform/sdl/gl_program.h"

namespace platform::sdl {

struct Vertex {
  glm::vec2 position;  // framebuffer pixels, origin top-left
  glm::vec2 uv;
  glm::vec4 color;
};

// A clip rectangle in framebuffer pixels, origin top-left.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

class Batch {
 public:
  explicit Batch(GlProgram program);
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  // Starts drawing into a target of `size_px`.
  void begin(glm::ivec2 size_px);
  // `texture` 0 draws plain colour. What is drawn `opaque` (a picture opaque throughout, not
  // faded) replaces the pixels under it instead of blending with them: the same result, without
  // reading the target.
  void set_texture(GLuint texture, bool opaque = false);
  void set_clip(std::optional<PixelRect> clip);
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // An axis-aligned quad from `p0` (top-left) to `p1` with texture corners uv0 (top-left) .. uv1.
  void quad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color);
  // Rotates what was added since `mark()` by `radians` (counter-clockwise as seen) about
  // `centre`. Works only while nothing was flushed in between (no texture or clip change).
  std::size_t mark() const { return vertices_.size(); }
  void rotate_since(std::size_t mark, glm::vec2 centre, float radians);
  void flush();
  // Draw calls issued since begin() (for the benchmark).
  int draw_calls() const { return draw_calls_; }
  // Pixels covered by the triangles added since begin(), counting overlaps (the UI's overdraw).
  double pixels_covered() const { return pixels_covered_; }

 private:
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, white_ = 0;
  GLuint texture_ = 0;
  bool opaque_ = false;
  std::optional<PixelRect> clip_;
  glm::ivec2 size_{1, 1};
  std::vector<Vertex> vertices_;
  int draw_calls_ = 0;
  double pixels_covered_ = 0;
};

}  // namespace platform::sdl
